/*
 * Drives a table view through its data source, its delegate and simulated touches, and checks
 * layout, recycling, scrolling and tap handling. Rows plays both data source and delegate: it
 * supplies ten fixed cells with their sizes and records the calls it gets. The fixture places a
 * 200x100 table at (100, 100) in a running scene, so it takes touches in x 100..300, y 100..200.
 * The table asks for nothing until reloadData(), which each test calls before it looks at cells.
 * Touches go through the Director's event dispatcher, just as they would reach any other node.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/TableView.h"

using namespace engine;

namespace {

// Ten rows of 30 except row 3 (60): 330 high in a view of 200 x 100.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    Rows() {
        for (int i = 0; i < 10; ++i) {
            TableViewCell* cell = TableViewCell::create();
            // Rows holds its own reference to each cell, so cells survive leaving the table and
            // the clearing of the pool; the destructor gives it back.
            cell->retain();
            cells.push_back(cell);
        }
    }
    ~Rows() override {
        for (TableViewCell* cell : cells) cell->release();
    }
    // The long side follows the scroll direction, so a horizontal table gets widths of 30 or 60 at
    // the full height of 100.
    Size tableCellSizeForIndex(TableView*, ptrdiff_t idx) override {
        ++sizeCalls;
        return horizontal ? Size(idx == 3 ? 60 : 30, 100) : Size(200, idx == 3 ? 60 : 30);
    }
    // Returns the same cell for an index every time and never takes one from the table's queue, so
    // the queue keeps what scrolled out.
    TableViewCell* tableCellAtIndex(TableView*, ptrdiff_t idx) override { return cells[idx]; }
    ptrdiff_t numberOfCellsInTableView(TableView*) override {
        ++countCalls;
        return ptrdiff_t(cells.size());
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { highlighted.push_back(cell->getIdx()); }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { ++unhighlights; }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }

    std::vector<TableViewCell*> cells;
    bool horizontal = false;
    int sizeCalls = 0, countCalls = 0, unhighlights = 0, scrolls = 0;
    std::vector<ptrdiff_t> touched, highlighted;
};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        GLView* view = GLView::create("test");
        Director::getInstance()->setView(view);
        Scene* scene = Scene::create();
        table_ = TableView::create(&rows_, Size(200, 100));
        table_->setDelegate(&rows_);
        table_->setPosition(100, 100);
        scene->addChild(table_);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);
    }
    void TearDown() override {
        // The scene with the table goes while rows_, its data source and delegate, is still alive;
        // the fixture's members are destroyed after TearDown.
        Director::getInstance()->purge();
        AutoreleasePool::getInstance()->clear();
    }
    EventDispatcher* input() { return Director::getInstance()->getEventDispatcher(); }
    // One finger goes down and up at the same x. With moveBy set, it travels that far vertically
    // in a single move before it lifts.
    void tap(float x, float y, float moveBy = 0) {
        input()->dispatchTouchBegan(1, Vec2(x, y));
        if (moveBy != 0) input()->dispatchTouchMoved(1, Vec2(x, y + moveBy));
        input()->dispatchTouchEnded(1, Vec2(x, y + moveBy));
    }
    Rows rows_;
    TableView* table_ = nullptr;
};

TEST_F(TableViewTest, ReloadAsksTheDataSourceAndFillsFromTheTop) {
    table_->reloadData();
    EXPECT_EQ(rows_.countCalls, 1);
    EXPECT_EQ(rows_.sizeCalls, 10);
    EXPECT_EQ(table_->getContentSize(), Size(200, 330));
    EXPECT_EQ(table_->getViewSize(), Size(200, 100));
    // 100 - 330 = -230 lines the top of the content up with the top of the view. The view then
    // shows container 230..330: row 0 sits at 300, row 3 spans 180..240 and just reaches in, and
    // row 4 ends at 180.
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, -230));
    ASSERT_NE(table_->cellAtIndex(0), nullptr);
    EXPECT_EQ(table_->cellAtIndex(0)->getPosition(), Vec2(0, 300));
    EXPECT_NE(table_->cellAtIndex(3), nullptr) << "partly in view";
    EXPECT_EQ(table_->cellAtIndex(4), nullptr) << "out of view";

    table_->setContentOffset(Vec2(0, -120));  // shows container 120..220: rows 3 to 5
    EXPECT_EQ(table_->cellAtIndex(0), nullptr);
    ASSERT_NE(table_->cellAtIndex(3), nullptr);
    EXPECT_EQ(table_->cellAtIndex(3)->getPosition(), Vec2(0, 180));
    EXPECT_NE(table_->dequeueCell(), nullptr) << "cells that left the view wait in the queue";
    table_->setContentOffset(Vec2(0, 500));
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, 0)) << "kept within its limits";
    EXPECT_GT(rows_.scrolls, 0);
}

TEST_F(TableViewTest, TapTouchesACellAndDragScrollsWithoutATap) {
    table_->reloadData();
    // View height 95 plus 230 of scroll is container height 325, within row 0 at 300..330.
    tap(150, 195);  // the top row
    EXPECT_EQ(rows_.highlighted, std::vector<ptrdiff_t>{0});
    EXPECT_EQ(rows_.touched, std::vector<ptrdiff_t>{0});
    EXPECT_EQ(rows_.unhighlights, 1);

    tap(150, 165, 3);  // a small wobble is still a tap (row 1)
    EXPECT_EQ(rows_.touched, (std::vector<ptrdiff_t>{0, 1}));

    const int scrolls = rows_.scrolls;
    // A move of 40 is long enough to scroll: the pressed row loses its highlight and no touch is
    // reported.
    tap(150, 150, 40);  // a drag
    EXPECT_EQ(rows_.touched.size(), 2u);
    EXPECT_EQ(rows_.unhighlights, 3);
    EXPECT_GT(rows_.scrolls, scrolls);
    EXPECT_GT(table_->getContentOffset().y, -230);

    input()->dispatchTouchBegan(1, Vec2(150, 160));
    // A cancelled touch also ends the highlight without counting as a tap.
    input()->dispatchTouchCancelled(1, Vec2(150, 160));
    EXPECT_EQ(rows_.touched.size(), 2u);
    EXPECT_EQ(rows_.unhighlights, 4);

    tap(150, 250);  // outside the view
    tap(50, 150);
    EXPECT_EQ(rows_.touched.size(), 2u);
    // Two taps, the drag and the cancelled touch make four highlights; the touches outside the
    // view add none.
    EXPECT_EQ(rows_.highlighted.size(), 4u);

    table_->setVisible(false);
    tap(150, 195);
    EXPECT_EQ(rows_.touched.size(), 2u);
}

TEST_F(TableViewTest, HorizontalCellsRunLeftToRight) {
    // Both the sizes and the direction have to change before the reload, which computes the layout
    // from them.
    rows_.horizontal = true;
    table_->setDirection(ScrollView::Direction::HORIZONTAL);
    table_->reloadData();
    EXPECT_EQ(table_->getContentSize(), Size(330, 100));
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, 0));
    ASSERT_NE(table_->cellAtIndex(4), nullptr);
    // Three cells of 30 and one of 60 come before it: 90 + 60 = 150.
    EXPECT_EQ(table_->cellAtIndex(4)->getPosition(), Vec2(150, 0));
    input()->dispatchTouchBegan(1, Vec2(250, 150));
    input()->dispatchTouchMoved(1, Vec2(200, 170));
    input()->dispatchTouchEnded(1, Vec2(200, 170));
    EXPECT_EQ(table_->getContentOffset(), Vec2(-50, 0)) << "only the horizontal part of a drag counts";
    EXPECT_TRUE(rows_.touched.empty());
}

} // namespace
