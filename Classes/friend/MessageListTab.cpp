/*
 * Fills the message page from FriendModel and MessageModel and rebuilds its rows from them instead
 * of patching single ones. Data meets the view in refreshList, which init, the two notifications
 * heard between onEnter and onExit, and a delete that found a ticked row all run. Edit, cancel and
 * delete drive the delete mode: deleteCallback changes the models first and then lets refreshList
 * draw what is left.
 */
#include "friend/MessageListTab.h"

#include <string>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "friend/FriendPageFrame.h"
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
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Size;

constexpr float kHeaderHeight = 49;
// The header band, its line and the system row.
constexpr float kHeaderWithSystemRow = 125;

} // namespace

MessageListTab* MessageListTab::create()
{
    return engine::createWith(new MessageListTab(), [](MessageListTab& page) { return page.init(); });
}

bool MessageListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    // Hidden before refreshList runs below, because that method asks whether the page is shown
    // before it marks entries read.
    setVisible(false);
    FriendPageFrame::fit(this);
    initItems();
    // initItems returns nothing, so its failure is read from what it left unset. The table view is
    // stored only once header, system row and table all exist.
    if (!hasHeader() || systemItem_ == nullptr || getTableView() == nullptr) {
        return false;
    }
    layout();
    refreshList();
    return true;
}

void MessageListTab::initItems()
{
    const bool header = createHeader(kHeaderHeight);
    systemItem_ = SystemMessageItem::create();
    engine::TableView* table = FriendPageFrame::createTable(this, kHeaderHeight);
    if (!header || systemItem_ == nullptr || table == nullptr) {
        return;
    }
    setTableView(table);
    addHeader();
    addChild(systemItem_);
    addChild(table);
    showDeleteButtons(false);
}

void MessageListTab::layout()
{
    layoutHeader(kHeaderHeight);
    // The row's top edge lies 49 + 2 = 51 below the page's top, just under the header line.
    LayoutUtil::layout(systemItem_, 0.5f, 1, this, 0.5f, 1, true, 0, -kHeaderHeight - 2);
    LayoutUtil::layoutParentBottom(getTableView());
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
    // The observers capture this, so they must not outlive the page's time on stage. onEnter
    // registers them again.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    BaseListTab::onExit();
}

engine::Size MessageListTab::cellSizeForTable(engine::TableView*)
{
    return Size(MessageListItem::WIDTH, MessageListItem::HEIGHT);
}

// Sizes the table to the room the fixed part leaves. Without system messages the table gets the
// page height less 49; with one it gets the height less 125, so it gives up 76 to the system row.
void MessageListTab::setSysMsg()
{
    const std::vector<SysMessageData*> system = MessageModel::getInstance()->getSysMessages();
    const float height = getContentSize().height - (system.empty() ? kHeaderHeight : kHeaderWithSystemRow);
    systemItem_->setVisible(!system.empty());
    // back() needs a non-empty vector, and the last entry is the one shown.
    if (!system.empty()) {
        systemItem_->setInfo(*system.back());
    }
    // The new height moves the table's edges, so it is set against the page's bottom again.
    getTableView()->setViewSize(Size(FriendPageFrame::WIDTH, height));
    LayoutUtil::layoutParentBottom(getTableView());
}

// Rebuilds the rows in a fixed order: friend requests, at most one row for the unfinished hands,
// then conversations. A row that cannot be created is left out and the rest still appear.
void MessageListTab::refreshList()
{
    // The ticks go with the old rows, so delete mode has to end as well.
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
        // A conversation row shows the last line, so one without lines gets no row.
        if (conversation->getSingleMsgs().empty()) {
            continue;
        }
        if (MessageListItem* item = MessageListItem::create()) {
            item->setInfo(*conversation);
            keep(item);
        }
    }
    getTableView()->reloadData();
    setTouchRect();
    setMessageNum();
    // On a visible page new entries count as read at once. This comes after the setInfo calls, so
    // the rows are filled from the models before the new flags are cleared.
    if (VespraUtil::IsShow(this)) {
        setBeforeShow();
    }
}

// Counts rows, not messages: two requests, five unfinished hands and three conversations give 2 +
// 1 + 3 = 6. Both 0 and 1 use the message_count_one text.
void MessageListTab::setMessageNum()
{
    const size_t count = getItems().size();
    const R::string::name format = count > 1 ? R::string::messages_count : R::string::message_count_one;
    FriendPageFrame::showCount(countLabel_,
                               TextFill::fill(RUtils::getInstance()->getString(format), std::to_string(count)));
}

void MessageListTab::setTouchRect()
{
    setRowsTouchRect();
}

void MessageListTab::setBeforeShow()
{
    FriendModel::getInstance()->setAllAddFriendNotNew();
    MessageModel::getInstance()->setAllMsgNotNew();
    // Comes last, when both models have already dropped their new flags.
    HallManager::getInstance()->checkShining();
}

// Looks at every row again rather than counting taps, so clearing the last tick disables Delete
// again.
void MessageListTab::selectMessageToDelete()
{
    bool anyTicked = false;
    for (MessageListItem* item : getItems()) {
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
    // No row is ticked yet; selectMessageToDelete enables the button later.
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
    for (MessageListItem* item : getItems()) {
        if (!item->isSelectDelete()) {
            continue;
        }
        // Set for a ticked row of any kind; it decides below between a rebuild and simply leaving
        // delete mode.
        deleted = true;
        if (item->getType() == MESSAGE_ITEM_FRIEND_REQUEST) {
            FriendModel::getInstance()->deleteAddFriend(item->getUid());
        } else if (item->getType() == MESSAGE_ITEM_CONVERSATION) {
            MessageModel::getInstance()->deleteMsgByUid(item->getUid());
        } else {
            // The unfinished hands share one row, so they are deleted together and no uid is
            // passed.
            MessageModel::getInstance()->deleteNoFinishHandResult();
        }
    }
    showDeleteButtons(false);
    if (deleted) {
        // Kept outside the loop because refreshList clears the list the loop walks. The new rows
        // need no setRowsDeleteState call.
        refreshList();
    } else {
        setRowsDeleteState(false);
    }
}
