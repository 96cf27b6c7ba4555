#include "friend/FriendsListTab.h"

#include <string>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "friend/DeleteModeButtons.h"
#include "friend/FriendPageFrame.h"
#include "model/FriendModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Size;
using engine::Vec2;

constexpr float kTopBarHeight = 49;

} // namespace

FriendsListTab* FriendsListTab::create()
{
    return engine::createWith(new FriendsListTab(), [](FriendsListTab& page) { return page.init(); });
}

bool FriendsListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    FriendPageFrame::fit(this);
    initItems();
    if (countLabel_ == nullptr || topBar_ == nullptr || editButton_ == nullptr || cancelButton_ == nullptr ||
        deleteButton_ == nullptr || getTableView() == nullptr) {
        return false;
    }
    layout();
    refreshList();
    return true;
}

void FriendsListTab::initItems()
{
    countLabel_ = FriendPageFrame::createCountLabel();
    editButton_ = DeleteModeButtons::createEdit([this](engine::Ref* sender) { editCallback(sender); });
    cancelButton_ = DeleteModeButtons::createCancel([this](engine::Ref* sender) { cancelCallback(sender); });
    deleteButton_ = DeleteModeButtons::createDelete([this](engine::Ref* sender) { deleteCallback(sender); });
    topBar_ = VespraUtil::createMenu(Size(FriendPageFrame::WIDTH, kTopBarHeight));
    line_ = FriendPageFrame::createLine();
    engine::TableView* table = FriendPageFrame::createTable(this, kTopBarHeight);
    if (countLabel_ == nullptr || editButton_ == nullptr || cancelButton_ == nullptr || deleteButton_ == nullptr ||
        topBar_ == nullptr || table == nullptr) {
        return;
    }
    setTableView(table);
    topBar_->addChild(editButton_);
    topBar_->addChild(cancelButton_);
    topBar_->addChild(deleteButton_);
    addChild(countLabel_);
    addChild(topBar_);
    if (line_ != nullptr) {
        addChild(line_);
    }
    addChild(table);
    showDeleteButtons(false);
}

void FriendsListTab::layout()
{
    LayoutUtil::layoutParentTop(topBar_);
    DeleteModeButtons::layout(editButton_, cancelButton_, deleteButton_);
    FriendPageFrame::layoutLine(line_, kTopBarHeight);
    LayoutUtil::layoutParentBottom(getTableView());
    LayoutUtil::layout(countLabel_, 0, 0.5f, this, 0, 1, true, 25, -27);
}

void FriendsListTab::showDeleteButtons(bool deleteMode)
{
    DeleteModeButtons::show(editButton_, cancelButton_, deleteButton_, deleteMode);
}

void FriendsListTab::setDeleteEnabled(bool enabled)
{
    deleteButton_->setEnabled(enabled);
}

bool FriendsListTab::isDeleteMode() const
{
    return deleteButton_->isVisible();
}

void FriendsListTab::setRowsDeleteState(bool deleteState)
{
    for (FriendsListItem* item : getItems()) {
        item->setDeleteState(deleteState);
    }
}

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
    table->reloadData();
    table->setContentOffset(offset, false);
}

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

void FriendsListTab::selectFriendToDelete()
{
    bool anyTicked = false;
    for (FriendsListItem* item : getItems()) {
        anyTicked = anyTicked || item->isSelectDelete();
    }
    setDeleteEnabled(anyTicked);
}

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
    setRowsDeleteState(false);
    if (!uids.empty()) {
        FriendModel::getInstance()->deleteFriend(uids);
    }
}
