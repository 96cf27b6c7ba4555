#pragma once

#include <vector>

#include "common/BaseListTab.h"

namespace engine {
class Label;
class Ref;
class Scale9Sprite;
} // namespace engine

class BaseTab;
class LoadingTextNode;
class RoomItem;

// The friends' private rooms on the private-room page, filtered by game kind (ALL, Pineapple,
// Fantasyland). Each opening of the page empties it and spins until the rooms arrive; a filter works
// on the rooms already loaded. Rows are made anew on every rebuild and never recycled.
class RoomListTab : public BaseListTab {
public:
    static constexpr int FILTER_ALL = 0;
    static constexpr int FILTER_PINEAPPLE = 1;
    static constexpr int FILTER_FANTASY = 2;
    static constexpr int FILTER_COUNT = 3;

    static RoomListTab* create();
    ~RoomListTab() override;

    bool init() override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ptrdiff_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;
    void refreshList() override;
    void setTouchRect() override;
    void setBeforeShow() override;

    void showFinished();
    void hideFinished();
    void loadFriendDeskSuccess();
    void loadFriendDeskFailed();
    void tabCallback(engine::Ref* sender);
    void setSelectedTab(int index);
    // A row opened (true) or closed (false) its password line: the rows above it stay in place.
    void refreshFriendDeskListView(bool opened);
    void clearItemList();

    int getSelectedTab() const { return selectedTab_; }
    const std::vector<BaseTab*>& getTabs() const { return tabs_; }
    const std::vector<RoomItem*>& getItems() const { return items_; }
    engine::TableView* getTableView() const { return tableView_; }
    LoadingTextNode* getLoading() const { return loading_; }
    engine::Label* getEmptyLabel() const { return emptyLabel_; }

protected:
    RoomListTab() = default;

private:
    bool initItems();
    void layoutItems();

    std::vector<BaseTab*> tabs_; // children
    int selectedTab_ = FILTER_ALL;
    std::vector<RoomItem*> items_; // retained while listed
    engine::Scale9Sprite* background_ = nullptr; // children
    engine::Scale9Sprite* header_ = nullptr;
    engine::Scale9Sprite* separator_ = nullptr;
    std::vector<engine::Label*> captions_;
    engine::TableView* tableView_ = nullptr;
    LoadingTextNode* loading_ = nullptr;
    engine::Label* emptyLabel_ = nullptr;
};
