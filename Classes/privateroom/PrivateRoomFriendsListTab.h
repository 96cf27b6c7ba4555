#pragma once

#include <vector>

#include "common/BaseListTab.h"

namespace engine {
class Label;
}
class FriendItem;
class SliderNode;

// The scrolling list of online friends to invite to a private room, shared by the lobby's
// room-creation panel and the table's invitation panel. A tap toggles a row; the list then tells
// the private-room controller whether every row is ticked. Rows are made anew on every refresh and
// never recycled; the ticks survive a refresh by user id, so a background reload of the friend
// list does not silently empty the invitation.
class PrivateRoomFriendsListTab : public BaseListTab {
public:
    static constexpr float WIDTH = 258;

    static PrivateRoomFriendsListTab* createListTab(float height, float sliderGap);
    ~PrivateRoomFriendsListTab() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;
    void refreshList() override;
    virtual bool init(float height, float sliderGap);
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // The user ids of the ticked rows, in row order.
    std::vector<int> getInviteIds() const;
    void selectedAllFriends();
    void unSelectedAllFriends();
    void clearItemList();

    const std::vector<FriendItem*>& getItems() const { return items_; }
    engine::TableView* getTableView() const { return tableView_; }
    SliderNode* getSlider() const { return slider_; }
    engine::Label* getEmptyLabel() const { return emptyLabel_; }

protected:
    PrivateRoomFriendsListTab() = default;
    using BaseListTab::init;

private:
    void layout(float sliderGap);
    bool allSelected() const;

    engine::TableView* tableView_ = nullptr; // children
    SliderNode* slider_ = nullptr;
    engine::Label* emptyLabel_ = nullptr;
    std::vector<FriendItem*> items_; // retained while listed
};
