#pragma once

#include <cstddef>
#include <vector>

#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, ptrdiff_t idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size();
    }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ptrdiff_t idx) = 0;
    virtual ptrdiff_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A press and release on one cell without dragging.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
};

// A scroll view of cells with sizes from the data source: vertical lists fill from the top by
// default, horizontal ones from the left. Only cells in view are attached; cells that leave the view
// wait in a queue (dequeueCell) and stay alive while the table does, so a data source may hand the
// same cell back again.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for the count, the sizes and the cells in view; the offset goes
    // back to the start (top or left).
    void reloadData();
    TableViewCell* cellAtIndex(ptrdiff_t idx) const;
    TableViewCell* dequeueCell();
    ptrdiff_t getCellCount() const { return ptrdiff_t(sizes_.size()); }

protected:
    TableView() = default;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void offsetChanged() override;

private:
    bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }
    // The cell's lower-left corner in the container.
    Vec2 cellOrigin(ptrdiff_t idx) const;
    void layoutVisibleCells();
    void detach(TableViewCell* cell);
    TableViewCell* cellUnder(const Vec2& worldPoint) const;
    void unhighlight();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
    std::vector<Size> sizes_;
    std::vector<float> starts_;  // along the direction, from the start of the list
    std::vector<TableViewCell*> used_;
    std::vector<TableViewCell*> freed_;  // retained
    TableViewCell* touched_ = nullptr;
    bool laying_ = false;
};

} // namespace engine
