#include "friend/MessageListTab.h"

#include <string>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "friend/DeleteModeButtons.h"
#include "friend/MessageListItem.h"
#include "friend/SystemMessageItem.h"
#include "manager/HallManager.h"
#include "model/AllNoFinishHandResult.h"
#include "model/FriendModel.h"
#include "model/MessageData.h"
#include "model/MessageModel.h"
#include "model/SysMessageData.h"
#include "resources/Messages.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Size;
using engine::Vec2;

constexpr float kWidth = 988;
// The pages end 99 below the top of the screen's design height: the panel's frame and its tabs.
constexpr float kPageInset = 99;
constexpr float kHeaderHeight = 49;
// The header band, its line and the system row.
constexpr float kHeaderWithSystemRow = 125;

} // namespace

MessageListTab* MessageListTab::create()
{
    return engine::createWith(new MessageListTab(), [](MessageListTab& page) { return page.init(); });
}

MessageListTab::~MessageListTab()
{
    clearItemList();
}

bool MessageListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    setVisible(false);
    setIgnoreAnchorPointForPosition(false);
    setContentSize(Size(kWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset));
    setAnchorPoint(Vec2(0, 0));
    initItems();
    if (countLabel_ == nullptr || topBar_ == nullptr || editButton_ == nullptr || cancelButton_ == nullptr ||
        deleteButton_ == nullptr || systemItem_ == nullptr || tableView_ == nullptr) {
        return false;
    }
    layout();
    refreshList();
    return true;
}

void MessageListTab::initItems()
{
    countLabel_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 20, 0x83E1FF));
    editButton_ = DeleteModeButtons::createEdit([this](engine::Ref* sender) { editCallback(sender); });
    cancelButton_ = DeleteModeButtons::createCancel([this](engine::Ref* sender) { cancelCallback(sender); });
    deleteButton_ = DeleteModeButtons::createDelete([this](engine::Ref* sender) { deleteCallback(sender); });
    topBar_ = VespraUtil::createMenu(Size(kWidth, kHeaderHeight));
    line_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::friends::LINE, kWidth, 2,
                                           engine::Rect(1, 1, 2, 1));
    systemItem_ = SystemMessageItem::create();
    tableView_ = engine::TableView::create(this, Size(kWidth, getContentSize().height - kHeaderHeight));
    if (countLabel_ == nullptr || editButton_ == nullptr || cancelButton_ == nullptr || deleteButton_ == nullptr ||
        topBar_ == nullptr || systemItem_ == nullptr || tableView_ == nullptr) {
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
    addChild(systemItem_);
    addChild(tableView_);
    showDeleteButtons(false);
}

void MessageListTab::layout()
{
    LayoutUtil::layoutParentTop(topBar_);
    LayoutUtil::layout(deleteButton_, 0.5f, 0.5f, topBar_, 1, 0.5f, true, -90, 0);
    LayoutUtil::layout(editButton_, 0.5f, 0.5f, topBar_, 1, 0.5f, true, -90, 0);
    LayoutUtil::layoutLeft(cancelButton_, deleteButton_, -18, 0);
    if (line_ != nullptr) {
        LayoutUtil::layout(line_, 0.5f, 0, this, 0.5f, 1, true, 0, -kHeaderHeight);
    }
    LayoutUtil::layout(systemItem_, 0.5f, 1, this, 0.5f, 1, true, 0, -kHeaderHeight - 2);
    LayoutUtil::layoutParentBottom(tableView_);
    LayoutUtil::layout(countLabel_, 0, 0.5f, this, 0, 1, true, 25, -27);
}

void MessageListTab::onEnter()
{
    BaseListTab::onEnter();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(
        this, [this](const engine::NotificationCenter::Payload&) { refreshMessage(); },
        Messages::LOAD_FRIEND_REQUEST_FINISH);
    center->addObserver(
        this, [this](const engine::NotificationCenter::Payload&) { refreshMessage(); }, Messages::REMOVE_NOT_FRIEND_MSG);
}

void MessageListTab::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    BaseListTab::onExit();
}

void MessageListTab::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::Size MessageListTab::cellSizeForTable(engine::TableView*)
{
    return Size(MessageListItem::WIDTH, MessageListItem::HEIGHT);
}

engine::TableViewCell* MessageListTab::tableCellAtIndex(engine::TableView* table, ptrdiff_t idx)
{
    // Every row is the page's own: a queued cell is only let go.
    table->dequeueCell();
    return idx >= 0 && idx < ptrdiff_t(items_.size()) ? items_[idx] : nullptr;
}

ptrdiff_t MessageListTab::numberOfCellsInTableView(engine::TableView*)
{
    return ptrdiff_t(items_.size());
}

void MessageListTab::showDeleteButtons(bool deleteMode)
{
    editButton_->setVisible(!deleteMode);
    cancelButton_->setVisible(deleteMode);
    deleteButton_->setVisible(deleteMode);
}

bool MessageListTab::isDeleteMode() const
{
    return deleteButton_->isVisible();
}

void MessageListTab::setRowsDeleteState(bool deleteState)
{
    for (MessageListItem* item : items_) {
        item->setDeleteState(deleteState);
    }
}

void MessageListTab::clearItemList()
{
    for (MessageListItem* item : items_) {
        item->release();
    }
    items_.clear();
}

void MessageListTab::keep(MessageListItem* item)
{
    item->retain();
    items_.push_back(item);
}

void MessageListTab::setSysMsg()
{
    const std::vector<SysMessageData*> system = MessageModel::getInstance()->getSysMessages();
    const float height = getContentSize().height - (system.empty() ? kHeaderHeight : kHeaderWithSystemRow);
    systemItem_->setVisible(!system.empty());
    if (!system.empty()) {
        systemItem_->setInfo(*system.back());
    }
    tableView_->setViewSize(Size(kWidth, height));
    LayoutUtil::layoutParentBottom(tableView_);
}

void MessageListTab::refreshList()
{
    showDeleteButtons(false);
    clearItemList();
    setSysMsg();
    for (const AddFriendData* request : FriendModel::getInstance()->getAddFriends()) {
        if (MessageListItem* item = MessageListItem::create()) {
            item->setInfo(*request);
            keep(item);
        }
    }
    AllNoFinishHandResult* results = MessageModel::getInstance()->getNoFinishHandResult();
    if (!results->getNoFinishHandResults().empty()) {
        if (MessageListItem* item = MessageListItem::create()) {
            item->setInfo(*results);
            keep(item);
        }
    }
    for (const MessageData* conversation : MessageModel::getInstance()->getMessageList()) {
        if (conversation->getSingleMsgs().empty()) {
            continue;
        }
        if (MessageListItem* item = MessageListItem::create()) {
            item->setInfo(*conversation);
            keep(item);
        }
    }
    tableView_->reloadData();
    setTouchRect();
    setMessageNum();
    if (VespraUtil::IsShow(this)) {
        setBeforeShow();
    }
}

void MessageListTab::setMessageNum()
{
    const R::string::name format = items_.size() > 1 ? R::string::messages_count : R::string::message_count_one;
    countLabel_->setString(TextFill::fill(RUtils::getInstance()->getString(format), std::to_string(items_.size())));
    LayoutUtil::layout(countLabel_, 0, 0.5f, this, 0, 1, true, 25, -27);
}

void MessageListTab::setTouchRect()
{
    const engine::Rect rect(convertToWorldSpace(Vec2(0, 0)), tableView_->getViewSize());
    for (MessageListItem* item : items_) {
        item->setTouchRect(rect);
    }
}

void MessageListTab::setBeforeShow()
{
    FriendModel::getInstance()->setAllAddFriendNotNew();
    MessageModel::getInstance()->setAllMsgNotNew();
    HallManager::getInstance()->checkShining();
}

void MessageListTab::selectMessageToDelete()
{
    bool anyTicked = false;
    for (MessageListItem* item : items_) {
        anyTicked = anyTicked || item->isSelectDelete();
    }
    deleteButton_->setEnabled(anyTicked);
}

void MessageListTab::refreshMessage()
{
    refreshList();
}

void MessageListTab::editCallback(engine::Ref*)
{
    showDeleteButtons(true);
    deleteButton_->setEnabled(false);
    setRowsDeleteState(true);
}

void MessageListTab::cancelCallback(engine::Ref*)
{
    showDeleteButtons(false);
    setRowsDeleteState(false);
}

void MessageListTab::deleteCallback(engine::Ref*)
{
    bool deleted = false;
    for (MessageListItem* item : items_) {
        if (!item->isSelectDelete()) {
            continue;
        }
        deleted = true;
        if (item->getType() == MESSAGE_ITEM_FRIEND_REQUEST) {
            FriendModel::getInstance()->deleteAddFriend(item->getUid());
        } else if (item->getType() == MESSAGE_ITEM_CONVERSATION) {
            MessageModel::getInstance()->deleteMsgByUid(item->getUid());
        } else {
            MessageModel::getInstance()->deleteNoFinishHandResult();
        }
    }
    showDeleteButtons(false);
    if (deleted) {
        refreshList();
    } else {
        setRowsDeleteState(false);
    }
}
