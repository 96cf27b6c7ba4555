#pragma once

#include <vector>

#include "common/BaseListTab.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class GiftsListItem;

// Page 1 of the friends dialog: the gifts others sent the user, in the server's order, with the
// count. Results come back by the sender's id.
class GiftsListTab : public BaseListTab {
public:
    static GiftsListTab* create();
    ~GiftsListTab() override;
    bool init() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;
    void refreshList() override;
    void setTouchRect() override;

    void setGiftNum();
    void startSendGift(int fromId);
    void sendGiftSuccess(int fromId);
    void sendGiftFailed(int fromId);
    // To the sender's first row whose Open is in progress, else the sender's first row.
    void openGiftSuccess(int fromId);
    void openGiftFailed(int fromId);
    void clearItemList();

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<GiftsListItem*>& getItems() const { return items_; }
    engine::Label* getCountLabel() const { return countLabel_; }

protected:
    GiftsListTab() = default;

private:
    GiftsListItem* itemOf(int fromId) const;
    GiftsListItem* openingItemOf(int fromId) const;

    engine::Label* countLabel_ = nullptr;    // child
    engine::Scale9Sprite* line_ = nullptr;   // child
    engine::TableView* tableView_ = nullptr; // child
    std::vector<GiftsListItem*> items_;      // one reference each, in list order
};
