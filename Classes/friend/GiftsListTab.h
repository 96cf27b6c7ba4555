#pragma once

#include "common/RowListTab.h"
#include "friend/GiftsListItem.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

// Page 1 of the friends dialog: the gifts others sent the user, in the server's order, with the
// count. Results come back by the sender's id.
class GiftsListTab : public RowListTab<GiftsListItem> {
public:
    static GiftsListTab* create();
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    void refreshList() override;
    void setTouchRect() override;

    void setGiftNum();
    void startSendGift(int fromId);
    void sendGiftSuccess(int fromId);
    void sendGiftFailed(int fromId);
    // To the sender's first row whose Open is in progress, else the sender's first row.
    void openGiftSuccess(int fromId);
    void openGiftFailed(int fromId);

    engine::Label* getCountLabel() const { return countLabel_; }

protected:
    GiftsListTab() = default;

private:
    GiftsListItem* itemOf(int fromId) const;
    GiftsListItem* openingItemOf(int fromId) const;

    engine::Label* countLabel_ = nullptr;    // child
    engine::Scale9Sprite* line_ = nullptr;   // child
};
