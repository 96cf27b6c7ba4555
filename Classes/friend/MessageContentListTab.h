#pragma once

#include <string>

#include "common/RowListTab.h"
#include "friend/MessageContentItem.h"

namespace engine {
class Scale9Sprite;
}

// The message dialog's list: the lines of one conversation, every system message or every
// unfinished hand, by mode. Rebuilt whole; when the entries overflow the view it rests on the last.
class MessageContentListTab : public RowListTab<MessageContentItem> {
public:
    static constexpr float WIDTH = 490;
    static constexpr float HEIGHT = 343;

    static MessageContentListTab* create();
    bool init() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ptrdiff_t idx) override;
    void refreshList() override;

    // Mode 2, the conversation with that friend.
    void setData(int friendId, const std::string& friendName);
    // Mode 1.
    void setSysMessage();
    // Mode 3.
    void setNoFinishHandResult();
    int itemsNum() const { return int(getItems().size()); }
    int getMode() const { return mode_; }

protected:
    MessageContentListTab() = default;

private:
    void addItems();

    int mode_ = 0;
    int friendId_ = 0;
    std::string friendName_;
    engine::Scale9Sprite* line_ = nullptr;   // child
};
