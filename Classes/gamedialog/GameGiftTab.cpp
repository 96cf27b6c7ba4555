/*
 * Keeps the rows of the gift grid and serves them to a table view as its data source.
 * refreshGiftList rebuilds the rows from the configuration for the desk's level and reloads the
 * table. The table's callbacks read items_ and count_, so these two must agree whenever the table
 * asks.
 */
#include "gamedialog/GameGiftTab.h"

#include "gamedialog/GameGiftItem.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"

namespace {

const engine::Size kSize(404, 238);
const engine::Size kRowSize(404, 119);

} // namespace

GameGiftTab* GameGiftTab::create()
{
    return engine::createWith(new GameGiftTab(), [](GameGiftTab& tab) { return tab.init(); });
}

GameGiftTab::~GameGiftTab()
{
    clearListItems();
}

bool GameGiftTab::init()
{
    if (!BaseListTab::init()) {
        return false;
    }
    // The view must exist before refreshGiftList, which ends by reloading it.
    tableView_ = initTableView(kSize);
    if (tableView_ == nullptr) {
        return false;
    }
    refreshGiftList();
    return true;
}

void GameGiftTab::refreshGiftList()
{
    clearListItems();
    const int level = GameDeskModel::getInstance()->getLevel();
    ConfigModel* config = ConfigModel::getInstance();
    const int gifts = static_cast<int>(config->getGiftConfigs(level).size());
    // Rounds up so that a partly filled last row counts: 11 gifts give (11 + 4) / 5 = 3 rows, 5
    // give 1 and none give 0.
    const int rows = (gifts + GameGiftItem::COLUMNS - 1) / GameGiftItem::COLUMNS;
    for (int row = 0; row < rows; ++row) {
        std::vector<GiftConfig*> shown;
        for (int column = 0; column < GameGiftItem::COLUMNS; ++column) {
            if (GiftConfig* gift = config->getGiftConfig(level, row, column)) {
                shown.push_back(gift);
            }
        }
        if (GameGiftItem* item = GameGiftItem::createGiftItem(row)) {
            // The tab holds its own reference to each row, whether or not the table is showing it;
            // clearListItems gives it back.
            item->retain();
            item->setGifts(shown);
            items_.push_back(item);
        }
    }
    count_ = static_cast<int>(items_.size());
    tableView_->reloadData();
}

// Records the choice and moves the frame to it. A negative row or column is ignored, so the
// earlier choice and its frame stay.
void GameGiftTab::giftSelected(int row, int column)
{
    if (row < 0 || column < 0) {
        return;
    }
    selectRow_ = row;
    selectColumn_ = column;
    unSelectAll();
    if (row < count_) {
        items_[row]->selectItem(column);
    }
}

// Hides the frames only; the stored row and column are untouched.
void GameGiftTab::unSelectAll()
{
    for (GameGiftItem* item : items_) {
        item->hideSelect();
    }
}

// Reaches only the rows that exist now, so rows built by a later refresh need the area set again.
void GameGiftTab::setTouchRect(const engine::Rect& rect)
{
    for (GameGiftItem* item : items_) {
        item->setTouchRect(rect);
    }
}

void GameGiftTab::clearListItems()
{
    for (GameGiftItem* item : items_) {
        item->release();
    }
    items_.clear();
    count_ = 0;
}

// Gifts are chosen on the row's own buttons.
void GameGiftTab::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::Size GameGiftTab::cellSizeForTable(engine::TableView*)
{
    return kRowSize;
}

engine::TableViewCell* GameGiftTab::tableCellAtIndex(engine::TableView*, ptrdiff_t idx)
{
    return idx >= 0 && idx < count_ ? items_[idx] : nullptr;
}

ptrdiff_t GameGiftTab::numberOfCellsInTableView(engine::TableView*)
{
    return count_;
}
