/*
 * Mirrors the chat record model as table rows: a new record appends one row, while a refresh drops
 * all rows and builds them again. Both paths end by reloading the table and scrolling to the last
 * row. Rows differ in height, so the table gets each size from the row itself, with the fixed row
 * size as the fallback.
 */
#include "gamedialog/ChatRecordListTab.h"

#include "gamedialog/ChatRecordListItem.h"
#include "model/ChatRecordModel.h"

namespace {

const engine::Size kSize(370, 436);
const engine::Size kRowSize(370, 25);

} // namespace

ChatRecordListTab* ChatRecordListTab::create()
{
    return engine::createWith(new ChatRecordListTab(), [](ChatRecordListTab& tab) { return tab.init(); });
}

ChatRecordListTab::~ChatRecordListTab()
{
    clearItemList();
}

bool ChatRecordListTab::init()
{
    if (!BaseListTab::init()) {
        return false;
    }
    tableView_ = initTableView(kSize);
    if (tableView_ == nullptr) {
        return false;
    }
    // No rows exist yet, so the table starts empty; records already in the model appear only after
    // refreshChatRecordList.
    tableView_->reloadData();
    return true;
}

// Call this once for each record, after the model has stored it: a second call would add the same
// line again.
void ChatRecordListTab::addChatRecord()
{
    const ChatRecord* record = ChatRecordModel::getInstance()->getLastChatRecord();
    if (record == nullptr) {
        return;
    }
    ChatRecordListItem* item = ChatRecordListItem::create();
    if (item == nullptr) {
        return;
    }
    item->retain();
    // The text goes in before the reload, because it decides the height that tableCellSizeForIndex
    // reports.
    item->setContent(record);
    items_.push_back(item);
    tableView_->reloadData();
    viewListBottom();
}

void ChatRecordListTab::refreshChatRecordList()
{
    clearItemList();
    for (const ChatRecord* record : ChatRecordModel::getInstance()->getChatRecords()) {
        if (ChatRecordListItem* item = ChatRecordListItem::create()) {
            item->retain();
            item->setContent(record);
            items_.push_back(item);
        }
    }
    tableView_->reloadData();
    viewListBottom();
}

// With the rows filled from the top, the lowest offset shows the last rows.
void ChatRecordListTab::viewListBottom()
{
    if (items_.empty()) {
        return;
    }
    // Content that fits needs no scrolling: in a view 436 high, rows totalling 300 stay where the
    // reload put them, while 600 are moved to offset 0.
    if (tableView_->getViewSize().height < tableView_->getContentSize().height) {
        tableView_->setContentOffset(engine::Vec2(0, 0), false);
    }
}

// Releases the references taken when the rows were made; the table must be reloaded afterwards to
// learn the new count.
void ChatRecordListTab::clearItemList()
{
    for (ChatRecordListItem* item : items_) {
        item->release();
    }
    items_.clear();
}

void ChatRecordListTab::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::Size ChatRecordListTab::tableCellSizeForIndex(engine::TableView*, ptrdiff_t idx)
{
    return idx >= 0 && idx < static_cast<ptrdiff_t>(items_.size()) ? items_[idx]->getContentSize() : kRowSize;
}

engine::Size ChatRecordListTab::cellSizeForTable(engine::TableView*)
{
    return kRowSize;
}

engine::TableViewCell* ChatRecordListTab::tableCellAtIndex(engine::TableView*, ptrdiff_t idx)
{
    return idx >= 0 && idx < static_cast<ptrdiff_t>(items_.size()) ? items_[idx] : nullptr;
}

ptrdiff_t ChatRecordListTab::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ptrdiff_t>(items_.size());
}
