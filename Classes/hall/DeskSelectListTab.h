#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "common/BaseListTab.h"

class DeskSelectItem;

// The lobby's horizontal strip of four table choices, left to right fourteen cards, play now,
// select casino, private room: quick play, the stake dialog or the private-room dialog. In guide
// mode only the fourteen-card card responds, and it starts the Fantasyland lesson.
class DeskSelectListTab : public BaseListTab {
public:
    static constexpr float HEIGHT = 422;

    static DeskSelectListTab* create();
    ~DeskSelectListTab() override;
    bool init() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;
    void refreshList() override;

    // Every card but the fourteen-card one is dimmed, until a finished lesson that seated nobody
    // leaves the mode.
    void guideFantasyland();
    void leaveGuideMode();
    bool isGuideMode() const { return guideMode_; }
    // In screen order.
    const std::vector<DeskSelectItem*>& getItems() const { return items_; }
    engine::TableView* getTableView() const { return tableView_; }
    // What a lesson started here shows over; the lobby layer that holds the strip sets it.
    void setLessonParent(std::function<engine::Node*()> parent) { lessonParent_ = std::move(parent); }

protected:
    DeskSelectListTab() = default;

private:
    void clearItems();
    void guideTouched(const DeskSelectItem& item);
    void cardTouched(const DeskSelectItem& item);
    void startLesson(int lesson);

    std::vector<DeskSelectItem*> items_; // retained, in screen order
    bool guideMode_ = false;
    engine::TableView* tableView_ = nullptr; // child
    std::function<engine::Node*()> lessonParent_;
};
