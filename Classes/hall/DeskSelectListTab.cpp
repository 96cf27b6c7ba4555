/*
 * Fills a horizontal table view with one card for each entry of the screen order and turns a touch
 * on a card into a lesson, a table join, a dialog or a notice. init makes the view, then
 * refreshList makes the cards and reloads it; the count and cell callbacks answer from items_. The
 * guide flag narrows both highlighting and touches to the fourteen-card card. That card has to
 * stay first in the screen order, because highlighting and dimming go by index 0 while the touch
 * goes by card id.
 */
#include "hall/DeskSelectListTab.h"

#include "common/NotificationDialog.h"
#include "engine/Log.h"
#include "engine/TableView.h"
#include "hall/DeskSelectItem.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/StakeSelectManager.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "resources/TextureConstants.h"
#include "tutorial/TutorialManager.h"
#include "utils/AudioManager.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"

namespace {

// Left to right.
const int kScreenOrder[] = {DESK_SELECT_FOURTEEN, DESK_SELECT_PLAY_NOW, DESK_SELECT_CASINO, DESK_SELECT_PRIVATE_ROOM};
// The server picks the table.
constexpr int kAnyDesk = 0;

void playClick()
{
    AudioManager::getInstance()->playSound(TextureConstants::sound::SYSTEM_BTN);
}

} // namespace

DeskSelectListTab* DeskSelectListTab::create()
{
    return engine::createWith(new DeskSelectListTab(), [](DeskSelectListTab& list) { return list.init(); });
}

DeskSelectListTab::~DeskSelectListTab()
{
    clearItems();
}

bool DeskSelectListTab::init()
{
    Screen* screen = Screen::getCurrentScreen();
    if (!BaseListTab::init() || screen == nullptr) {
        return false;
    }
    tableView_ = initTableView(engine::Size(screen->getScaledDesignedWidth(), HEIGHT));
    if (tableView_ == nullptr) {
        return false;
    }
    tableView_->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    tableView_->setIgnoreAnchorPointForPosition(false);
    LayoutUtil::layoutParentCenter(tableView_);
    // refreshList reloads through tableView_, so it can run only once the view exists.
    refreshList();
    // A strip with no cards at all counts as a failure; one that lacks only some of them is
    // accepted.
    return !items_.empty();
}

void DeskSelectListTab::clearItems()
{
    // Each release matches the retain in refreshList, and the clear leaves no pointer to a card
    // given up here.
    for (DeskSelectItem* item : items_) {
        item->release();
    }
    items_.clear();
}

void DeskSelectListTab::refreshList()
{
    clearItems();
    for (int id : kScreenOrder) {
        if (DeskSelectItem* item = DeskSelectItem::createItem(id)) {
            // The list's own reference keeps the card alive at times when the view does not hold
            // it.
            item->retain();
            items_.push_back(item);
        }
    }
    // The reload has to follow the filling, since the view's count and cells come from items_.
    tableView_->reloadData();
}

engine::Size DeskSelectListTab::cellSizeForTable(engine::TableView*)
{
    return engine::Size(DeskSelectItem::WIDTH, DeskSelectItem::HEIGHT);
}

engine::TableViewCell* DeskSelectListTab::tableCellAtIndex(engine::TableView*, ptrdiff_t idx)
{
    // Every index has a lasting card of its own, so no cell is reused for another index; an index
    // out of range gives null.
    return idx >= 0 && idx < static_cast<ptrdiff_t>(items_.size()) ? items_[idx] : nullptr;
}

ptrdiff_t DeskSelectListTab::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ptrdiff_t>(items_.size());
}

void DeskSelectListTab::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell)
{
    // Going through the whole list also puts out a frame left lit on another card. In guide mode
    // only index 0 is changed, so a finger on index 2 lights nothing.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (guideMode_ && i != 0) {
            continue;
        }
        if (items_[i] == cell) {
            items_[i]->highLight();
        } else {
            items_[i]->unHighLight();
        }
    }
}

void DeskSelectListTab::tableCellUnhighlight(engine::TableView*, engine::TableViewCell*)
{
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!guideMode_ || i == 0) {
            items_[i]->unHighLight();
        }
    }
}

void DeskSelectListTab::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    // The cast gives null for a null cell or one of another type, and such a touch is ignored.
    const auto* item = dynamic_cast<const DeskSelectItem*>(cell);
    if (item == nullptr) {
        return;
    }
    if (guideMode_) {
        guideTouched(*item);
    } else {
        cardTouched(*item);
    }
}

void DeskSelectListTab::guideTouched(const DeskSelectItem& item)
{
    // In guide mode the other cards do not even play the click.
    if (item.getDeskSelectId() == DESK_SELECT_FOURTEEN) {
        playClick();
        startLesson(TUTORIAL_TYPE_FANTASY);
    }
}

void DeskSelectListTab::startLesson(int lesson)
{
    // Calling an empty std::function would throw. The parent is asked for at each start, so the
    // lesson gets the node that is current then.
    if (!lessonParent_) {
        engine::Log::print("DeskSelectListTab: no lesson parent is set; the lesson does not start");
        return;
    }
    TutorialManager::getInstance()->initTutorialiDalog(lesson, lessonParent_());
}

void DeskSelectListTab::cardTouched(const DeskSelectItem& item)
{
    playClick();
    GameModel* game = GameModel::getInstance();
    HallManager* hall = HallManager::getInstance();
    switch (item.getDeskSelectId()) {
    case DESK_SELECT_PLAY_NOW:
        // The lesson comes before the coin check, so a player short of coins can still take it.
        if (!game->getFinishPineappleTutorial()) {
            startLesson(TUTORIAL_TYPE_PINEAPPLE);
        } else if (game->enableEnterDesk(DESK_TYPE_PINEAPPLE)) {
            StakeSelectManager::getInstance()->enterGame(kAnyDesk, DESK_TYPE_PINEAPPLE);
        } else {
            hall->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        }
        break;
    case DESK_SELECT_FOURTEEN:
        if (game->enableEnterDesk(DESK_TYPE_FOURTEEN)) {
            StakeSelectManager::getInstance()->enterGame(kAnyDesk, DESK_TYPE_FOURTEEN);
        } else {
            hall->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        }
        break;
    case DESK_SELECT_CASINO:
        // The stake dialog is behind the same pineapple check as play now.
        if (game->enableEnterDesk(DESK_TYPE_PINEAPPLE)) {
            StakeSelectManager::getInstance()->showDialog();
        } else {
            hall->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        }
        break;
    case DESK_SELECT_PRIVATE_ROOM:
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_PRIVATE_ROOM);
        break;
    default:
        break;
    }
}

void DeskSelectListTab::guideFantasyland()
{
    guideMode_ = true;
    // Starts at 1 to leave the fourteen-card card at full opacity; with four cards, indexes 1 to 3
    // are dimmed.
    for (size_t i = 1; i < items_.size(); ++i) {
        items_[i]->showBlackSprite();
    }
}

void DeskSelectListTab::leaveGuideMode()
{
    guideMode_ = false;
    for (DeskSelectItem* item : items_) {
        item->hideBlackSprite();
    }
}
