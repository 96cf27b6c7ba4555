/*
 * Keeps one row for each online friend who can be invited and hands these rows to the table view
 * as its cells. The rows are not recycled for other friends, so each can hold its own tick, and
 * items_ owns a reference to each. refreshList rebuilds the rows from the friend model and carries
 * the ticks over by user id. A rebuild and a tap both report to PrivateRoomManager whether all
 * rows are ticked; the select-all methods do not.
 */
#include "privateroom/PrivateRoomFriendsListTab.h"

#include <algorithm>
#include <set>

#include "common/SliderNode.h"
#include "engine/Label.h"
#include "manager/PrivateRoomManager.h"
#include "model/FriendModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "privateroom/FriendItem.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kMinThumb = 24;

} // namespace

PrivateRoomFriendsListTab* PrivateRoomFriendsListTab::createListTab(float height, float sliderGap)
{
    auto* tab = engine::createWith(new PrivateRoomFriendsListTab(), [&](PrivateRoomFriendsListTab& list) {
        return list.init(height, sliderGap);
    });
    if (tab != nullptr) {
        // Waits for init because it uses the table and the empty label. It also reports to the
        // manager, so the first report goes out before the caller has the tab.
        tab->refreshList();
    }
    return tab;
}

PrivateRoomFriendsListTab::~PrivateRoomFriendsListTab()
{
    clearItemList();
}

bool PrivateRoomFriendsListTab::init(float height, float sliderGap)
{
    if (!BaseListTab::init()) {
        return false;
    }
    tableView_ = initTableView(engine::Size(WIDTH, height));
    slider_ = SliderNode::create(height, kMinThumb);
    emptyLabel_ = VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(R::string::no_friend_online),
                                                    TextureConstants::fonts::SWISSB, 22, 0xFFFFFF));
    if (tableView_ == nullptr || slider_ == nullptr || emptyLabel_ == nullptr) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    emptyLabel_->setVisible(false);
    addChild(slider_);
    addChild(emptyLabel_);
    layout(sliderGap);
    return true;
}

void PrivateRoomFriendsListTab::layout(float sliderGap)
{
    LayoutUtil::layoutParentBottom(tableView_);
    LayoutUtil::layout(slider_, 0, 1, tableView_, 1, 1, false, sliderGap, 0);
    LayoutUtil::layoutParentCenter(emptyLabel_);
}

void PrivateRoomFriendsListTab::refreshList()
{
    // The ticks are saved as user ids because the rows are released below. If 7 and 9 are ticked
    // and 9 goes offline, only 7 is ticked in the new list, and 9 comes back unticked later.
    std::set<int> ticked;
    for (const FriendItem* item : items_) {
        if (item->getIsSelected()) {
            ticked.insert(item->getUid());
        }
    }
    clearItemList();
    // A desk id of 0 or more means the user sits at a table; friends already at that desk are then
    // left out.
    const bool atTable = GameDeskModel::getInstance()->getDeskID() >= 0;
    for (const FriendData* friendData : FriendModel::getInstance()->getOnlinFriends()) {
        if (atTable && PlayerModel::getInstance()->deskHasPlayer(friendData->getUserID())) {
            continue;
        }
        FriendItem* item = FriendItem::create();
        if (item == nullptr) {
            continue;
        }
        // The list's own reference, given back in clearItemList. It keeps the row and its tick
        // alive while the row is scrolled out of the table.
        item->retain();
        // Must come before showSelected, whose argument looks up the user id set here.
        item->setInfoData(friendData);
        item->showSelected(ticked.count(item->getUid()) > 0);
        items_.push_back(item);
    }
    // The table asks this class for the count and the cells, so items_ has to be complete by now.
    tableView_->reloadData();
    emptyLabel_->setVisible(items_.empty());
    PrivateRoomManager::getInstance()->setAllFriendsSelectedBtn(allSelected());
}

bool PrivateRoomFriendsListTab::allSelected() const
{
    // all_of is true for an empty range, so without the first test an empty list would show the
    // all-friends mark ticked.
    return !items_.empty() &&
           std::all_of(items_.begin(), items_.end(), [](const FriendItem* item) { return item->getIsSelected(); });
}

std::vector<int> PrivateRoomFriendsListTab::getInviteIds() const
{
    std::vector<int> ids;
    for (const FriendItem* item : items_) {
        if (item->getIsSelected()) {
            ids.push_back(item->getUid());
        }
    }
    return ids;
}

// Sends no report, unlike a tap, so ticking all rows from the all-friends mark does not lead back
// to it.
void PrivateRoomFriendsListTab::selectedAllFriends()
{
    for (FriendItem* item : items_) {
        item->showSelected(true);
    }
}

void PrivateRoomFriendsListTab::unSelectedAllFriends()
{
    for (FriendItem* item : items_) {
        item->showSelected(false);
    }
}

void PrivateRoomFriendsListTab::clearItemList()
{
    for (FriendItem* item : items_) {
        item->release();
    }
    items_.clear();
}

void PrivateRoomFriendsListTab::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    bool all = true;
    for (FriendItem* item : items_) {
        // Cells can be compared by address because tableCellAtIndex hands out the rows themselves.
        // The toggle comes before the row is counted: with two of three rows ticked, a tap on the
        // third reports true, and another tap on it reports false.
        if (item == cell) {
            item->showSelected(!item->getIsSelected());
        }
        all = all && item->getIsSelected();
    }
    PrivateRoomManager::getInstance()->setAllFriendsSelectedBtn(all);
}

engine::Size PrivateRoomFriendsListTab::cellSizeForTable(engine::TableView*)
{
    return engine::Size(FriendItem::WIDTH, FriendItem::HEIGHT);
}

engine::TableViewCell* PrivateRoomFriendsListTab::tableCellAtIndex(engine::TableView*, ptrdiff_t idx)
{
    return idx >= 0 && idx < static_cast<ptrdiff_t>(items_.size()) ? items_[static_cast<size_t>(idx)] : nullptr;
}

ptrdiff_t PrivateRoomFriendsListTab::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ptrdiff_t>(items_.size());
}

void PrivateRoomFriendsListTab::scrollViewDidScroll(engine::ScrollView* view)
{
    // The table is made before the slider in init, so a scroll event in between finds no slider
    // yet.
    if (slider_ == nullptr) {
        return;
    }
    const float visible = view->getViewSize().height;
    const float content = view->getContentSize().height;
    // Rows that all fit give a full-length thumb. This also keeps the division below from dividing
    // by zero when both heights are equal.
    if (content <= visible) {
        slider_->refreshSlider(1, 1);
        return;
    }
    // Passes the visible share and the scroll position, both as fractions. Ten rows of 70 in a
    // view 280 high give 280 / 700 = 0.4; the offset runs from -420 to 0, so -105 gives 105 / 420
    // = 0.25.
    slider_->refreshSlider(visible / content, -view->getContentOffset().y / (content - visible));
}
