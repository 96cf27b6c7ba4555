#pragma once

#include <vector>

#include "common/BaseListTab.h"

class GameGiftItem;

// The gift grid of the table's level, five gifts a row, built once when the table builds its
// dialogs. The choice (row, column) stays until another is made; -1, -1 is none.
class GameGiftTab : public BaseListTab {
public:
    static GameGiftTab* create();
    ~GameGiftTab() override;
    bool init() override;

    void refreshGiftList();
    void giftSelected(int row, int column);
    void unSelectAll();
    using BaseListTab::setTouchRect;
    void setTouchRect(const engine::Rect& rect);
    void clearListItems();

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;

    int getSelectRow() const { return selectRow_; }
    int getSelectColumn() const { return selectColumn_; }
    const std::vector<GameGiftItem*>& getItems() const { return items_; }
    engine::TableView* getTableView() const { return tableView_; }

protected:
    GameGiftTab() = default;

private:
    engine::TableView* tableView_ = nullptr; // child
    std::vector<GameGiftItem*> items_;       // retained
    int count_ = 0;
    int selectRow_ = -1;
    int selectColumn_ = -1;
};
