#pragma once

#include <string>
#include <vector>

#include "common/BaseListTab.h"

namespace engine {
class Scale9Sprite;
}

class MessageContentItem;

// The message dialog's list: the lines of one conversation, every system message or every
// unfinished hand, by mode. Rebuilt whole; when the entries overflow the view it rests on the last.
class MessageContentListTab : public BaseListTab {
public:
    static constexpr float WIDTH = 490;
    static constexpr float HEIGHT = 343;

    static MessageContentListTab* create();
    ~MessageContentListTab() override;
    bool init() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ptrdiff_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;
    void refreshList() override;

    // Mode 2, the conversation with that friend.
    void setData(int friendId, const std::string& friendName);
    // Mode 1.
    void setSysMessage();
    // Mode 3.
    void setNoFinishHandResult();
    int itemsNum() const { return int(items_.size()); }
    int getMode() const { return mode_; }

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<MessageContentItem*>& getItems() const { return items_; }

protected:
    MessageContentListTab() = default;

private:
    void clearItemList();
    void addItems();
    void keep(MessageContentItem* item);

    int mode_ = 0;
    int friendId_ = 0;
    std::string friendName_;
    engine::Scale9Sprite* line_ = nullptr;   // child
    engine::TableView* tableView_ = nullptr; // child
    std::vector<MessageContentItem*> items_; // one reference each, in display order
};
