/*
 * Shows a long list with few cells by attaching those in view and queueing the rest for reuse.
 * reloadData reads the sizes and start positions from the data source, and later offset changes
 * lead to layoutVisibleCells, which detaches cells that left the view and asks for the missing
 * ones. Attached cells are in used_ and waiting ones in freed_, where the table holds a reference.
 * Touches go to the scroll view as well, and become a tap if no drag began.
 */
#include "engine/TableView.h"

#include <algorithm>

#include "engine/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    return createWith(new TableView(), [&](TableView& t) {
        if (!t.initWithViewSize(viewSize, nullptr)) return false;
        t.dataSource_ = dataSource;
        return true;
    });
}

TableView::~TableView() {
    // Cells in used_ are left out, since the table holds no reference of its own to them.
    for (TableViewCell* cell : freed_) {
        cell->release();
    }
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    // Two pointers are kept: this one for the cell callbacks, the base class's for scrolling.
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    fillOrder_ = order;
    layoutVisibleCells();
}

void TableView::reloadData() {
    // Loops over a copy because detach erases from used_. The old cells go to the queue, ready for
    // the data source to reuse.
    for (TableViewCell* cell : std::vector<TableViewCell*>(used_)) {
        detach(cell);
    }
    sizes_.clear();
    starts_.clear();
    if (!dataSource_) {
        return;
    }
    const ptrdiff_t count = std::max<ptrdiff_t>(0, dataSource_->numberOfCellsInTableView(this));
    float length = 0;
    for (ptrdiff_t i = 0; i < count; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        sizes_.push_back(size);
        // Heights 40, 60 and 50 give starts 0, 40 and 100, and a length of 150.
        starts_.push_back(length);
        length += isVertical() ? size.height : size.width;
    }
    const Size& view = getViewSize();
    laying_ = true;  // one layout, at the final offset
    ScrollView::setContentSize(isVertical() ? Size(view.width, length) : Size(length, view.height));
    laying_ = false;
    const bool fromTop = isVertical() && fillOrder_ == VerticalFillOrder::TOP_DOWN;
    // Top-down lists have cell 0 at the container's upper end, so they begin at the lowest offset;
    // the others begin at zero.
    setContentOffset(fromTop ? minContainerOffset() : Vec2(0, 0));
}

Vec2 TableView::cellOrigin(ptrdiff_t idx) const {
    if (!isVertical()) {
        return Vec2(starts_[idx], 0);
    }
    if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) {
        return Vec2(0, starts_[idx]);
    }
    // The y axis points up, so starts are counted down from the top: in a container 150 high, a
    // cell 50 high with start 0 lies at y = 100.
    return Vec2(0, getContentSize().height - starts_[idx] - sizes_[idx].height);
}

void TableView::offsetChanged() {
    if (!laying_) {
        layoutVisibleCells();
    }
}

void TableView::detach(TableViewCell* cell) {
    // The highlight ends while the cell is still attached and has its index, so the delegate can
    // use both.
    if (cell == touched_) {
        unhighlight();
    }
    used_.erase(std::remove(used_.begin(), used_.end(), cell), used_.end());
    // Taken before the removal, which could otherwise drop the last reference; this is the
    // reference freed_ holds.
    cell->retain();
    // Without cleanup: a cell handed back later keeps its actions.
    cell->removeFromParentAndCleanup(false);
    cell->reset();
    freed_.push_back(cell);
}

void TableView::layoutVisibleCells() {
    if (!dataSource_ || sizes_.empty()) {
        return;
    }
    const Vec2 offset = getContentOffset();
    const Size& view = getViewSize();
    // The part of the container the view shows.
    const Rect shown(-offset.x, -offset.y, view.width, view.height);
    auto inView = [&](ptrdiff_t i) {
        const Vec2 o = cellOrigin(i);
        const Size& s = sizes_[i];
        // The comparisons are strict, so a cell that merely touches the view's edge is not in
        // view.
        return o.x < shown.getMaxX() && o.x + s.width > shown.getMinX() && o.y < shown.getMaxY() &&
               o.y + s.height > shown.getMinY();
    };
    // Cells out of view go first, so the loop below can get them back from the queue.
    for (TableViewCell* cell : std::vector<TableViewCell*>(used_)) {
        if (cell->getIdx() < 0 || cell->getIdx() >= getCellCount() || !inView(cell->getIdx())) {
            detach(cell);
        }
    }
    for (ptrdiff_t i = 0; i < getCellCount(); ++i) {
        // Cells already attached for their index are kept, without asking the data source again.
        if (!inView(i) || cellAtIndex(i)) {
            continue;
        }
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, i);
        if (!cell) {
            continue;
        }
        // The data source may return a cell that still waits in the queue, without having called
        // dequeueCell.
        auto queued = std::find(freed_.begin(), freed_.end(), cell);
        if (std::find(used_.begin(), used_.end(), cell) == used_.end()) {
            if (cell->getParent() != getContainer()) {
                cell->removeFromParentAndCleanup(false);
                getContainer()->addChild(cell);
            }
            used_.push_back(cell);
        }
        if (queued != freed_.end()) {
            freed_.erase(queued);
            // The queue's reference is dropped after the cell has been added to the container, so
            // the cell stays alive throughout.
            cell->release();
        }
        cell->setIdx(i);
        cell->setPosition(cellOrigin(i));
    }
}

TableViewCell* TableView::cellAtIndex(ptrdiff_t idx) const {
    for (TableViewCell* cell : used_) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (freed_.empty()) {
        return nullptr;
    }
    // The cell waiting longest goes first. The queue's reference passes to the autorelease pool,
    // so the caller must attach or retain the cell in time.
    TableViewCell* cell = freed_.front();
    freed_.erase(freed_.begin());
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellUnder(const Vec2& worldPoint) const {
    const Vec2 p = getContainer()->convertToNodeSpace(worldPoint);
    for (TableViewCell* cell : used_) {
        const ptrdiff_t i = cell->getIdx();
        // The test uses the size from the data source, not the cell node's own content size.
        if (i >= 0 && i < getCellCount() && Rect(cellOrigin(i), sizes_[i]).containsPoint(p)) {
            return cell;
        }
    }
    return nullptr;
}

void TableView::unhighlight() {
    TableViewCell* cell = touched_;
    // Cleared before the callback, so a delegate that causes another unhighlight does not get told
    // twice.
    touched_ = nullptr;
    if (cell && tableDelegate_) {
        tableDelegate_->tableCellUnhighlight(this, cell);
    }
}

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch)) {
        return false;
    }
    touched_ = cellUnder(touch->getLocation());
    if (touched_ && tableDelegate_) {
        tableDelegate_->tableCellHighlight(this, touched_);
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    ScrollView::onTouchMoved(touch);
    // Checked after the base class has handled the move, as that may have begun the drag or
    // already detached the cell.
    if (isDragging() && touched_) {
        unhighlight();
    }
}

void TableView::onTouchEnded(Touch* touch) {
    TableViewCell* cell = touched_;
    // Worked out before unhighlight clears touched_; the finger must be released over the cell it
    // pressed.
    const bool tap = cell && !isDragging() && cellUnder(touch->getLocation()) == cell;
    unhighlight();
    ScrollView::onTouchEnded(touch);
    if (tap && tableDelegate_) {
        // Told last, so a delegate that reloads the table does so after the touch has been
        // handled.
        tableDelegate_->tableCellTouched(this, cell);
    }
}

void TableView::onTouchCancelled(Touch* touch) {
    unhighlight();
    ScrollView::onTouchCancelled(touch);
}

} // namespace engine
