/*
 * Supplies the do-nothing defaults of a scrolling list page and its one working piece,
 * initTableView, which builds the table. The size query for an index falls through to
 * cellSizeForTable, so a page with equal rows overrides just that one.
 */
#include "common/BaseListTab.h"

void BaseListTab::tableCellHighlight(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) {}

void BaseListTab::tableCellUnhighlight(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) {}

engine::Size BaseListTab::tableCellSizeForIndex(engine::TableView* table, ptrdiff_t /*idx*/) {
    return cellSizeForTable(table);
}

engine::Size BaseListTab::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(0, 0);
}

void BaseListTab::refreshList() {}

void BaseListTab::setTouchRect() {}

void BaseListTab::setBeforeShow() {}

engine::TableView* BaseListTab::initTableView(const engine::Size& size) {
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    // The page is already resized by now, and stays so when the table cannot be made.
    engine::TableView* table = engine::TableView::create(this, size);
    if (table == nullptr) {
        return nullptr;
    }
    table->setDelegate(this);
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setTouchEnabled(true);
    addChild(table);
    return table;
}
