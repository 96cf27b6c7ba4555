/*
 * Runs the gifts page: a count line above a table with one row per received gift. refreshList()
 * rebuilds the rows from the model, then reloads the table, sets the touch area and updates the
 * count. Results arrive with a sender's id and are handed to a row found by that id; for opening,
 * the row still waiting is preferred. The rows keep one fixed height, so no scroll correction is
 * needed.
 */
#include "friend/GiftsListTab.h"

#include <string>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "friend/FriendPageFrame.h"
#include "model/FriendModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"

namespace {

// Used for both the table and the line under the count, so that they meet.
constexpr float kHeaderHeight = 49;

} // namespace

GiftsListTab* GiftsListTab::create()
{
    return engine::createWith(new GiftsListTab(), [](GiftsListTab& page) { return page.init(); });
}

bool GiftsListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    FriendPageFrame::fit(this);
    countLabel_ = FriendPageFrame::createCountLabel();
    line_ = FriendPageFrame::createLine();
    engine::TableView* table = FriendPageFrame::createTable(this, kHeaderHeight);
    // The separator line is decoration and may be missing; the count and the table may not.
    if (countLabel_ == nullptr || table == nullptr) {
        return false;
    }
    setTableView(table);
    addChild(countLabel_);
    if (line_ != nullptr) {
        addChild(line_);
        FriendPageFrame::layoutLine(line_, kHeaderHeight);
    }
    addChild(table);
    LayoutUtil::layoutParentBottom(table);
    refreshList();
    return true;
}

engine::Size GiftsListTab::cellSizeForTable(engine::TableView*)
{
    return engine::Size(GiftsListItem::WIDTH, GiftsListItem::HEIGHT);
}

// Rows that can't be made are skipped, and the count leaves them out. New rows have no spinner
// running, so an open that was pending before the rebuild is no longer marked.
void GiftsListTab::refreshList()
{
    clearItemList();
    for (GiftData* gift : FriendModel::getInstance()->getGifts()) {
        GiftsListItem* item = GiftsListItem::create();
        if (item == nullptr) {
            continue;
        }
        item->setInfo(gift);
        keep(item);
    }
    getTableView()->reloadData();
    setTouchRect();
    setGiftNum();
}

void GiftsListTab::setTouchRect()
{
    setRowsTouchRect();
}

void GiftsListTab::setGiftNum()
{
    const size_t count = getItems().size();
    // Zero uses the singular text, like one.
    const R::string::name format = count > 1 ? R::string::gifts_count : R::string::gift_count;
    FriendPageFrame::showCount(countLabel_,
                               TextFill::fill(RUtils::getInstance()->getString(format), std::to_string(count)));
}

// Gives the first row from that sender, or null if there is none, in which case the callers ignore
// the result.
GiftsListItem* GiftsListTab::itemOf(int fromId) const
{
    for (GiftsListItem* item : getItems()) {
        if (item->getFromId() == fromId) {
            return item;
        }
    }
    return nullptr;
}

// One sender may have several gifts listed. If 7 sent two and the second is being opened,
// itemOf(7) would give the first, while this gives the second. With no row waiting, as after a
// rebuild, it falls back to the first.
GiftsListItem* GiftsListTab::openingItemOf(int fromId) const
{
    for (GiftsListItem* item : getItems()) {
        if (item->getFromId() == fromId && item->isOpening()) {
            return item;
        }
    }
    return itemOf(fromId);
}

void GiftsListTab::startSendGift(int fromId)
{
    if (GiftsListItem* item = itemOf(fromId)) {
        item->startSendGift();
    }
}

void GiftsListTab::sendGiftSuccess(int fromId)
{
    if (GiftsListItem* item = itemOf(fromId)) {
        item->sendGiftSuccess();
    }
}

void GiftsListTab::sendGiftFailed(int fromId)
{
    if (GiftsListItem* item = itemOf(fromId)) {
        item->sendGiftFailed();
    }
}

// Uses openingItemOf() so that the amount is revealed on the row whose Open was tapped.
void GiftsListTab::openGiftSuccess(int fromId)
{
    if (GiftsListItem* item = openingItemOf(fromId)) {
        item->openGiftSuccedd();
    }
}

void GiftsListTab::openGiftFailed(int fromId)
{
    if (GiftsListItem* item = openingItemOf(fromId)) {
        item->openGiftFailed();
    }
}
