#include "friend/FriendsListTab.h"

#include <string>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "friend/DeleteModeButtons.h"
#include "friend/FriendsListItem.h"
#include "model/FriendModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

namespace friends = TextureConstants::image::en::hallscene::friends;
using engine::Size;
using engine::Vec2;

const char* const kFont = TextureConstants::fonts::SWISSB;
constexpr float kWidth = 988;
// The pages end 99 below the top of the screen's design height: the panel's frame and its tabs.
constexpr float kPageInset = 99;
constexpr float kTopBarHeight = 49;

const std::string& text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

} // namespace

FriendsListTab* FriendsListTab::create()
{
    return engine::createWith(new FriendsListTab(), [](FriendsListTab& page) { return page.init(); });
}

FriendsListTab::~FriendsListTab()
{
    clearItemList();
}

bool FriendsListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setContentSize(Size(kWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset));
    setAnchorPoint(Vec2(0, 0));
    setPosition(Vec2(0, 0));
    initItems();
    if (countLabel_ == nullptr || topBar_ == nullptr || editButton_ == nullptr || cancelButton_ == nullptr ||
        deleteButton_ == nullptr || tableView_ == nullptr) {
        return false;
    }
    layout();
    refreshList();
    return true;
}

void FriendsListTab::initItems()
{
    countLabel_ = VespraUtil::createLabel(LabelData("", kFont, 20, 0x83E1FF));
    editButton_ = DeleteModeButtons::createEdit([this](engine::Ref* sender) { editCallback(sender); });
    cancelButton_ = DeleteModeButtons::createCancel([this](engine::Ref* sender) { cancelCallback(sender); });
    deleteButton_ = DeleteModeButtons::createDelete([this](engine::Ref* sender) { deleteCallback(sender); });
    topBar_ = VespraUtil::createMenu(Size(kWidth, kTopBarHeight));
    line_ = VespraUtil::createScale9Sprite(friends::LINE, kWidth, 2, engine::Rect(1, 1, 2, 1));
    tableView_ = engine::TableView::create(this, Size(kWidth, getContentSize().height - kTopBarHeight));
    if (countLabel_ == nullptr || editButton_ == nullptr || cancelButton_ == nullptr || deleteButton_ == nullptr ||
        topBar_ == nullptr || tableView_ == nullptr) {
        return;
    }
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    tableView_->setTouchEnabled(true);
    tableView_->setIgnoreAnchorPointForPosition(false);
    topBar_->addChild(editButton_);
    topBar_->addChild(cancelButton_);
    topBar_->addChild(deleteButton_);
    addChild(countLabel_);
    addChild(topBar_);
    if (line_ != nullptr) {
        addChild(line_);
    }
    addChild(tableView_);
    showDeleteButtons(false);
}

void FriendsListTab::layout()
{
    LayoutUtil::layoutParentTop(topBar_);
    LayoutUtil::layout(deleteButton_, 0.5f, 0.5f, topBar_, 1, 0.5f, true, -90, 0);
    LayoutUtil::layout(editButton_, 0.5f, 0.5f, topBar_, 1, 0.5f, true, -90, 0);
    LayoutUtil::layoutLeft(cancelButton_, deleteButton_, -18, 0);
    if (line_ != nullptr) {
        LayoutUtil::layout(line_, 0.5f, 0, this, 0.5f, 1, true, 0, -kTopBarHeight);
    }
    LayoutUtil::layoutParentBottom(tableView_);
    LayoutUtil::layout(countLabel_, 0, 0.5f, this, 0, 1, true, 25, -27);
}

void FriendsListTab::showDeleteButtons(bool deleteMode)
{
    editButton_->setVisible(!deleteMode);
    cancelButton_->setVisible(deleteMode);
    deleteButton_->setVisible(deleteMode);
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
    for (FriendsListItem* item : items_) {
        item->setDeleteState(deleteState);
    }
}

void FriendsListTab::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell)
{
    if (isDeleteMode()) {
        return;
    }
    Vec2 offset = table->getContentOffset();
    for (FriendsListItem* item : items_) {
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
    if (idx >= 0 && idx < ptrdiff_t(items_.size())) {
        return items_[idx]->getContentSize();
    }
    return cellSizeForTable(table);
}

engine::Size FriendsListTab::cellSizeForTable(engine::TableView*)
{
    return Size(FriendsListItem::WIDTH, FriendsListItem::HEIGHT);
}

engine::TableViewCell* FriendsListTab::tableCellAtIndex(engine::TableView* table, ptrdiff_t idx)
{
    // Every row is the page's own: a queued cell is only let go.
    table->dequeueCell();
    return idx >= 0 && idx < ptrdiff_t(items_.size()) ? items_[idx] : nullptr;
}

ptrdiff_t FriendsListTab::numberOfCellsInTableView(engine::TableView*)
{
    return ptrdiff_t(items_.size());
}

void FriendsListTab::clearItemList()
{
    for (FriendsListItem* item : items_) {
        item->release();
    }
    items_.clear();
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
        item->retain();
        items_.push_back(item);
    }
    tableView_->reloadData();
    setTouchRect();
    setFriendsNum();
}

void FriendsListTab::setTouchRect()
{
    const engine::Rect rect(convertToWorldSpace(Vec2(0, 0)), tableView_->getViewSize());
    for (FriendsListItem* item : items_) {
        item->setTouchRect(rect);
    }
}

void FriendsListTab::setFriendsNum()
{
    const User* user = UserModel::getInstance()->getUser();
    const int capacity = user != nullptr ? user->getFriendCapacity() : 0;
    const R::string::name format = items_.size() > 1 ? R::string::friends_count : R::string::friend_count;
    countLabel_->setString(
        TextFill::fill(TextFill::fill(text(format), std::to_string(items_.size())), std::to_string(capacity)));
    LayoutUtil::layout(countLabel_, 0, 0.5f, this, 0, 1, true, 25, -27);
}

FriendsListItem* FriendsListTab::itemOf(int uid) const
{
    for (FriendsListItem* item : items_) {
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
    for (FriendsListItem* item : items_) {
        anyTicked = anyTicked || item->isSelectDelete();
    }
    setDeleteEnabled(anyTicked);
}

void FriendsListTab::closeFriendDetail()
{
    for (FriendsListItem* item : items_) {
        if (item->isDetail()) {
            const Vec2 offset = tableView_->getContentOffset();
            item->showDetail(false);
            tableView_->reloadData();
            tableView_->setContentOffset(Vec2(offset.x, offset.y + FriendsListItem::HEIGHT), false);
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
    for (FriendsListItem* item : items_) {
        if (item->isSelectDelete()) {
            uids.push_back(item->getFriendId());
        }
    }
    setRowsDeleteState(false);
    if (!uids.empty()) {
        FriendModel::getInstance()->deleteFriend(uids);
    }
}
