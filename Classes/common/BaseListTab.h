#pragma once

#include <cstddef>

#include "engine/Layer.h"
#include "engine/TableView.h"

// The base of the scrolling list pages: a layer that answers its table view (cell count, cells and
// their sizes) and reacts to taps on cells, with the hooks its dialog calls. Cells are 0 x 0 unless a
// page sizes them; it holds no data.
class BaseListTab : public engine::Layer, public engine::TableViewDelegate, public engine::TableViewDataSource {
public:
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override = 0;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    // The default cell size for every index.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ptrdiff_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override = 0;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override = 0;

    // Rebuild the items and reload the table, then hand out the touch rectangle.
    virtual void refreshList();
    // Hand the table's visible world rectangle to every item.
    virtual void setTouchRect();
    // Called by the owning dialog before it shows the page.
    virtual void setBeforeShow();

protected:
    BaseListTab() = default;

    // Sizes the page to `size` and adds a vertical, top-down, touchable table of that size that this
    // page feeds and answers. Returns the table (a child), or nullptr when it cannot be made.
    engine::TableView* initTableView(const engine::Size& size);
};
