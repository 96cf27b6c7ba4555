/*
 * Runs the friends page: it builds a row per friend, expands rows on a tap and passes gift results
 * to the row with the matching friend id. refreshList() replaces the rows from the model and then
 * updates the table, the touch area and the count, in that order. Row heights vary, so whatever
 * opens or closes a row must reload the table and correct the scroll offset. Delete mode runs from
 * editCallback() to cancelCallback(), deleteCallback() or a rebuild.
 */
#include "friend/FriendsListTab.h"

#include <string>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "friend/FriendPageFrame.h"
#include "model/FriendModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"

namespace {

using engine::Size;
using engine::Vec2;

// The table is created, and the header built and laid out, with this same height, so they fit
// together.
constexpr float kTopBarHeight = 49;

} // namespace

FriendsListTab* FriendsListTab::create()
{
    return engine::createWith(new FriendsListTab(), [](FriendsListTab& page) { return page.init(); });
}

// If initItems() gives up, it does so before setting the table, which is how the failure is
// noticed here. The list is filled last because refreshList() needs the table and the count label.
bool FriendsListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    FriendPageFrame::fit(this);
    initItems();
    if (!hasHeader() || getTableView() == nullptr) {
        return false;
    }
    layout();
    refreshList();
    return true;
}

void FriendsListTab::initItems()
{
    const bool header = createHeader(kTopBarHeight);
    engine::TableView* table = FriendPageFrame::createTable(this, kTopBarHeight);
    if (!header || table == nullptr) {
        return;
    }
    setTableView(table);
    addHeader();
    addChild(table);
    showDeleteButtons(false);
}

void FriendsListTab::layout()
{
    layoutHeader(kTopBarHeight);
    LayoutUtil::layoutParentBottom(getTableView());
}

void FriendsListTab::setDeleteEnabled(bool enabled)
{
    deleteButton_->setEnabled(enabled);
}

// Opens the tapped row or closes it, and closes any other open row. The offset is corrected so
// that the list's top stays put: with y measured from the bottom, a list 76 px taller needs an
// offset 76 lower. Moving from one open row to another adds 76 and takes 76, leaving it unchanged.
void FriendsListTab::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell)
{
    if (isDeleteMode()) {
        return;
    }
    Vec2 offset = table->getContentOffset();
    for (FriendsListItem* item : getItems()) {
        if (item == cell) {
            offset.y += item->isDetail() ? FriendsListItem::HEIGHT : -FriendsListItem::HEIGHT;
            item->showDetail(!item->isDetail());
        } else if (item->isDetail()) {
            offset.y += FriendsListItem::HEIGHT;
            item->showDetail(false);
        }
    }
    // The reload picks up the new heights; the corrected offset goes in after it, so that the
    // reload can't disturb it.
    table->reloadData();
    table->setContentOffset(offset, false);
}

// A row's own content size is its height in the table, 76 or 152. An index outside the list gets
// the collapsed size.
engine::Size FriendsListTab::tableCellSizeForIndex(engine::TableView* table, ptrdiff_t idx)
{
    if (idx >= 0 && idx < ptrdiff_t(getItems().size())) {
        return getItems()[idx]->getContentSize();
    }
    return cellSizeForTable(table);
}

engine::Size FriendsListTab::cellSizeForTable(engine::TableView*)
{
    return Size(FriendsListItem::WIDTH, FriendsListItem::HEIGHT);
}

// New rows start collapsed and unticked, so delete mode is left first. A row that can't be made is
// skipped and so is missing from the count too.
void FriendsListTab::refreshList()
{
    showDeleteButtons(false);
    clearItemList();
    for (FriendData* friendData : FriendModel::getInstance()->getFriends()) {
        FriendsListItem* item = FriendsListItem::create();
        if (item == nullptr) {
            continue;
        }
        item->setInfo(friendData);
        keep(item);
    }
    getTableView()->reloadData();
    setTouchRect();
    setFriendsNum();
}

void FriendsListTab::setTouchRect()
{
    setRowsTouchRect();
}

// Zero and one both use the singular text. The count is filled in before the capacity, so the
// texts need their two places in that order; with no user the capacity shows as 0.
void FriendsListTab::setFriendsNum()
{
    const User* user = UserModel::getInstance()->getUser();
    const int capacity = user != nullptr ? user->getFriendCapacity() : 0;
    const size_t count = getItems().size();
    const std::string& format =
        RUtils::getInstance()->getString(count > 1 ? R::string::friends_count : R::string::friend_count);
    FriendPageFrame::showCount(countLabel_,
                               TextFill::fill(TextFill::fill(format, std::to_string(count)), std::to_string(capacity)));
}

// Returns null when the friend has no row, for instance if the list was rebuilt before an answer
// came; the callers then do nothing.
FriendsListItem* FriendsListTab::itemOf(int uid) const
{
    for (FriendsListItem* item : getItems()) {
        if (item->getFriendId() == uid) {
            return item;
        }
    }
    return nullptr;
}

void FriendsListTab::startSendGift(int uid)
{
    if (FriendsListItem* item = itemOf(uid)) {
        item->startSendGift();
    }
}

void FriendsListTab::sendGiftSuccess(int uid)
{
    if (FriendsListItem* item = itemOf(uid)) {
        item->sendGiftSuccess();
    }
}

void FriendsListTab::sendGiftFailed(int uid)
{
    if (FriendsListItem* item = itemOf(uid)) {
        item->sendGiftFailed();
    }
}

// Recounts from the rows instead of keeping a tally, so Delete is enabled exactly while at least
// one box is ticked.
void FriendsListTab::selectFriendToDelete()
{
    bool anyTicked = false;
    for (FriendsListItem* item : getItems()) {
        anyTicked = anyTicked || item->isSelectDelete();
    }
    setDeleteEnabled(anyTicked);
}

// Stops at the first open row, since a tap leaves no more than one open. The list gets 76 px
// shorter, so the offset rises by 76.
void FriendsListTab::closeFriendDetail()
{
    for (FriendsListItem* item : getItems()) {
        if (item->isDetail()) {
            engine::TableView* table = getTableView();
            const Vec2 offset = table->getContentOffset();
            item->showDetail(false);
            table->reloadData();
            table->setContentOffset(Vec2(offset.x, offset.y + FriendsListItem::HEIGHT), false);
            return;
        }
    }
}

void FriendsListTab::editCallback(engine::Ref*)
{
    showDeleteButtons(true);
    setDeleteEnabled(false);
    // Must come before the rows enter delete mode: showDetail(false) hides the tick box and shows
    // Send and Write, which would undo that row's delete state.
    closeFriendDetail();
    setRowsDeleteState(true);
}

void FriendsListTab::cancelCallback(engine::Ref*)
{
    showDeleteButtons(false);
    setRowsDeleteState(false);
}

void FriendsListTab::deleteCallback(engine::Ref*)
{
    showDeleteButtons(false);
    std::vector<int> uids;
    for (FriendsListItem* item : getItems()) {
        if (item->isSelectDelete()) {
            uids.push_back(item->getFriendId());
        }
    }
    // The ids are gathered above because this call clears the ticks.
    setRowsDeleteState(false);
    // The rows stay in place here; they change when refreshList() next runs.
    if (!uids.empty()) {
        FriendModel::getInstance()->deleteFriend(uids);
    }
}
