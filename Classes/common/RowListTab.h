#pragma once

#include <cstddef>
#include <vector>

#include "common/BaseListTab.h"
#include "engine/TableView.h"

// A list page whose rows are its own cells: it keeps one reference to each, in display order, and
// lets them go on every rebuild and with the page. The table hands a row out by index only; taps
// on cells do nothing unless a page says otherwise.
template <class Row>
class RowListTab : public BaseListTab {
public:
    ~RowListTab() override { clearItemList(); }

    void tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) override {}

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override {
        // Every row is the page's own: a queued cell is only let go.
        table->dequeueCell();
        return idx >= 0 && idx < ptrdiff_t(items_.size()) ? items_[idx] : nullptr;
    }

    ptrdiff_t numberOfCellsInTableView(engine::TableView* /*table*/) override { return ptrdiff_t(items_.size()); }

    void clearItemList() {
        for (Row* item : items_) {
            item->release();
        }
        items_.clear();
    }

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<Row*>& getItems() const { return items_; }

protected:
    RowListTab() = default;

    void setTableView(engine::TableView* table) { tableView_ = table; }

    void keep(Row* item) {
        item->retain();
        items_.push_back(item);
    }

    // Hands every row the table's visible rectangle in world space.
    void setRowsTouchRect() {
        const engine::Rect rect(convertToWorldSpace(engine::Vec2(0, 0)), tableView_->getViewSize());
        for (Row* item : items_) {
            item->setTouchRect(rect);
        }
    }

private:
    engine::TableView* tableView_ = nullptr; // child
    std::vector<Row*> items_;                // one reference each, in display order
};
