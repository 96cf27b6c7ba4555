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
