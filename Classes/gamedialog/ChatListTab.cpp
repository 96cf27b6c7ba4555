/*
 * Keeps the whole preset list as ready-made rows and hands them to the table by index. init only
 * creates the table, so the list stays empty until refreshChatList runs. count_ mirrors the size
 * of items_ for the table's callbacks, and a touch arrives as a cell pointer, is turned back into
 * a position and leaves as a notification.
 */
#include "gamedialog/ChatListTab.h"

#include <algorithm>

#include "engine/NotificationCenter.h"
#include "gamedialog/ChatListItem.h"
#include "model/ChatMsgConfig.h"
#include "model/ConfigModel.h"
#include "resources/Messages.h"

namespace {

const engine::Size kSize(370, 385);
const engine::Size kRowSize(370, 48);

} // namespace

ChatListTab* ChatListTab::create()
{
    return engine::createWith(new ChatListTab(), [](ChatListTab& tab) { return tab.init(); });
}

ChatListTab::~ChatListTab()
{
    clearItemList();
}

bool ChatListTab::init()
{
    if (!BaseListTab::init()) {
        return false;
    }
    tableView_ = initTableView(kSize);
    if (tableView_ == nullptr) {
        return false;
    }
    return true;
}

void ChatListTab::refreshChatList()
{
    clearItemList();
    for (const ChatMsgConfig* line : ConfigModel::getInstance()->getChatMsgConfigs()) {
        if (ChatListItem* item = ChatListItem::create()) {
            // The vector holds plain pointers, so this reference keeps a row alive while the table
            // is not showing it; clearItemList gives it back.
            item->retain();
            item->setContent(line->getMsgStr());
            items_.push_back(item);
        }
    }
    // Set before the reload, because the table asks for the count and the rows again through the
    // callbacks below.
    count_ = static_cast<int>(items_.size());
    tableView_->reloadData();
}

void ChatListTab::clearItemList()
{
    for (ChatListItem* item : items_) {
        item->release();
    }
    items_.clear();
    count_ = 0;
}

void ChatListTab::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    // The position is found by pointer: the third row posts index 2, and a cell that is not in the
    // list posts nothing.
    const auto found = std::find(items_.begin(), items_.end(), cell);
    if (found == items_.end()) {
        return;
    }
    engine::NotificationCenter::getInstance()->postNotification(
        Messages::SEND_CHAT_TEXT_IN_TAB,
        engine::NotificationCenter::Index{static_cast<size_t>(found - items_.begin())});
}

void ChatListTab::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell)
{
    // Walking all rows also clears a frame left by an earlier press, so at most one row is framed.
    for (ChatListItem* item : items_) {
        if (item == cell) {
            item->highLight();
        } else {
            item->unHighLight();
        }
    }
}

void ChatListTab::tableCellUnhighlight(engine::TableView*, engine::TableViewCell*)
{
    for (ChatListItem* item : items_) {
        item->unHighLight();
    }
}

engine::Size ChatListTab::cellSizeForTable(engine::TableView*)
{
    return kRowSize;
}

engine::TableViewCell* ChatListTab::tableCellAtIndex(engine::TableView*, ptrdiff_t idx)
{
    return idx >= 0 && idx < count_ ? items_[idx] : nullptr;
}

ptrdiff_t ChatListTab::numberOfCellsInTableView(engine::TableView*)
{
    return count_;
}
