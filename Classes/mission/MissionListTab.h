#pragma once

#include <vector>

#include "common/BaseListTab.h"

namespace engine {
class Label;
} // namespace engine

class MissionData;
class MissionListItem;

// A scrolling page of one mission list, one row per mission, rebuilt whole from the model at every
// refresh; rows are never recycled for another mission. The daily, event and common pages differ
// only in their list, their rows and their empty-list text. Claim outcomes reach every row, and
// only the row of that mission reacts.
class MissionListTab : public BaseListTab {
public:
    ~MissionListTab() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;

    void refreshList() override;
    void setTouchRect() override;
    // Scrolls the first claimable mission into view.
    void setBeforeShow() override;

    virtual void rewardSuccess(int missionId);
    virtual void rewardFailed(int missionId);
    virtual void rewardShareSuccess(int missionId);
    virtual void rewardShareFailed(int missionId);

    void clearItemList();

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<MissionListItem*>& getItems() const { return items_; }
    engine::Label* getEmptyLabel() const { return emptyLabel_; }

protected:
    MissionListTab() = default;

    // The page's set-up; false when the engine layer cannot be set up.
    bool initPage();
    virtual int listType() const = 0;
    virtual int emptyTextId() const = 0;
    virtual MissionListItem* createItem() = 0;
    // Whether a mission of the list gets a row.
    virtual bool listsMission(const MissionData& mission) const;

private:
    void initItems();

    engine::TableView* tableView_ = nullptr;  // child
    std::vector<MissionListItem*> items_;    // one reference each
    engine::Label* emptyLabel_ = nullptr;     // child
};
