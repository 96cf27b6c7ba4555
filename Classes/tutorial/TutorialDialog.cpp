/*
 * Runs the two table lessons as a numbered script. step_ is the position in it: the Next and OK
 * callbacks raise it by one, run the action of the step just entered and then set that step's tip.
 * table_ holds the nodes, steps_ plays the deals, demonstrations and touches, and settlement_
 * compares the rows. setTutorialType must come before show, because it chooses the first step and
 * the tip is taken from it. A lesson played to its end sets isFinished_, and the completion is
 * reported once the dialog has finished hiding.
 */
#include "tutorial/TutorialDialog.h"

#include <vector>

#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "gamedialog/CardTypeDialog.h"
#include "gamedialog/GameBackDialog.h"
#include "gamedialog/ResultDetailDialog.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/GiveCoinNode.h"
#include "gamescene/MainGameBgNode.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/HallManager.h"
#include "model/ConfigModel.h"
#include "model/DeskConfig.h"
#include "model/GameModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "rules/CardTypeNode.h"
#include "tutorial/ArrowNode.h"
#include "tutorial/TutorialFantasyLayer.h"
#include "tutorial/TutorialSendPokerNode.h"
#include "tutorial/TutorialTipNode.h"
#include "tutorial/TutorialType.h"
#include "utils/AudioManager.h"
#include "utils/LocalDataManager.h"
#include "utils/Screen.h"

namespace {

using engine::Size;
using engine::Vec2;

constexpr int kRowTop = 0;
constexpr int kRowMiddle = 1;
constexpr int kRowBottom = 2;
constexpr int kSeats = 3;
constexpr float kLabelDelay = 1.0f;

float screenWidth()
{
    // With no current screen the design size stands in, so the dialog still gets a usable size.
    const Screen* screen = Screen::getCurrentScreen();
    return screen != nullptr ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
}

float screenHeight()
{
    const Screen* screen = Screen::getCurrentScreen();
    return screen != nullptr ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
}

} // namespace

TutorialDialog* TutorialDialog::create()
{
    return engine::createWith(new TutorialDialog(), [](TutorialDialog& dialog) { return dialog.init(); });
}

bool TutorialDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(Size(screenWidth(), screenHeight()));
    setAnimationNode(getContentSize(), Vec2(0.5f, 0.5f));
    if (!initItems()) {
        engine::Log::print("TutorialDialog: a lesson table node could not be made");
        return false;
    }
    layout();
    // The helpers receive node pointers here, so this must stay after initItems has made the
    // nodes. The last entry turns the user flag into a board index, which keeps the board
    // numbering out of the settlement.
    settlement_.setViews(
        {this, getAnimationNode(), table_.shade, table_.boards[USER_BOARD], table_.boards[LEFT_BOARD],
         table_.compareBgCenter, table_.compareBgRight, table_.seats[TutorialTable::USER_SEAT],
         table_.seats[TutorialTable::OPPONENT_SEAT], table_.giveCoinNode, table_.tipNode,
         [this](bool user, int cell) { return getPokerButtomNodePosition(user ? USER_BOARD : LEFT_BOARD, cell); }});
    steps_.setUp(this, &table_, &settlement_,
                 {[this](engine::Ref* sender) { nextBtnCallback(sender); },
                  [this](engine::Ref* sender) { okCallback(sender); }, [this] { hideGameBackDialog(); }});
    return initTopMiddleBottom();
}

// The Fantasyland layer's touches close the back menu only while the lesson shows.
bool TutorialDialog::initItems()
{
    return table_.initItems(this, {[this](engine::Ref* sender) { okCallback(sender); },
                                   [this](engine::Ref* sender) { backBtnCallback(sender); },
                                   [this](engine::Ref* sender) { detailBtnCallback(sender); },
                                   [this](engine::Ref* sender) { nextBtnCallback(sender); },
                                   [this] {
                                       if (isVisible()) {
                                           hideGameBackDialog();
                                       }
                                   }});
}

bool TutorialDialog::initTopMiddleBottom()
{
    return table_.initTopMiddleBottom();
}

void TutorialDialog::layout()
{
    BaseDialog::layout();
    table_.layout();
}

void TutorialDialog::layoutTip()
{
    table_.layoutTip();
}

Vec2 TutorialDialog::getPokerButtomNodePosition(int board, int cell) const
{
    return table_.getPokerButtomNodePosition(board, cell);
}

// ---- opening and closing ----

void TutorialDialog::setTutorialType(int type)
{
    tutorialType_ = type;
    GameModel* game = GameModel::getInstance();
    if (type == TUTORIAL_TYPE_PINEAPPLE) {
        // Each lesson has its own range of steps, so both can share the two switches below:
        // Pineapple starts at 0 and ends at 24, Fantasyland starts at 30 and ends at 37.
        step_ = 0;
        table_.tableBg->setType(1);
        fillUserSeat(game->getFinishPineappleTutorial());
    } else if (type == TUTORIAL_TYPE_FANTASY) {
        step_ = 30;
        table_.tableBg->setType(2);
        fillUserSeat(game->getFinishFantasyTutorial());
    }
    // Cleared for each new run, so that leaving this lesson early is not taken for completing it.
    isFinished_ = false;
    table_.seats[TutorialTable::OPPONENT_SEAT]->setVisible(type == TUTORIAL_TYPE_FANTASY);
}

void TutorialDialog::fillUserSeat(bool finishedBefore)
{
    const User* user = UserModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    // Someone who finished this lesson before sees the fixed lesson chips, others their own
    // balance. Without a user the seat is left as it was.
    table_.seats[TutorialTable::USER_SEAT]->setPlayerInfo(user->getUserName(),
                                                          finishedBefore ? TutorialTable::SEAT_CHIPS : user->getCoin(),
                                                          user->getIcon(), user->getFacebookID());
}

void TutorialDialog::show()
{
    // The table is reset before updates start and the dialog slides in, so nothing of an earlier
    // run is seen or advanced.
    setBeforeShow();
    scheduleUpdate();
    showMoveLeft();
}

void TutorialDialog::hide()
{
    // The cleanup goes first: its stopAllActions would otherwise cancel a slide running on this
    // node.
    cleanData();
    hideMoveRight();
}

void TutorialDialog::setBeforeShow()
{
    // The tip gets its text before it is laid out, as the text can change its size.
    table_.tipNode->setTipString(step_);
    layoutTip();
    table_.reset();
    steps_.reset();
    settlement_.clear();
}

void TutorialDialog::cleanData()
{
    stopAllActions();
    table_.hideOverlays();
    table_.seats[TutorialTable::OPPONENT_SEAT]->setVisible(false);
    // The hand and the coin node run actions of their own, which stopping this dialog's actions
    // does not reach.
    table_.guidanceHand->stopAllActions();
    table_.giveCoinNode->stopAllActions();
    AudioManager::getInstance()->stopAllEffect();
    unscheduleUpdate();
}

void TutorialDialog::hideFinished()
{
    BaseDialog::hideFinished();
    // finishLesson sets this flag; closing the dialog by another route leaves it false, and
    // nothing is reported.
    if (isFinished_) {
        reportCompletion();
    }
}

// The first completion: the report, the local key, then a real table of the lowest stake.
void TutorialDialog::reportCompletion()
{
    GameModel* game = GameModel::getInstance();
    const int type = tutorialType_;
    if (type == TUTORIAL_TYPE_PINEAPPLE) {
        // The flag is tested and set before the report, so repeating a finished lesson neither
        // reports again nor seats the user at a table.
        if (game->getFinishPineappleTutorial()) {
            return;
        }
        game->setFinishPineappleTutorial(true);
    } else if (type == TUTORIAL_TYPE_FANTASY) {
        if (game->getFinishFantasyTutorial()) {
            return;
        }
        game->setFinishFantasyTutorial(true);
    } else {
        return;
    }
    game->finishTutorial(type);
    if (const User* user = UserModel::getInstance()->getUser()) {
        LocalDataManager::getInstance()->saveFinishTutorial(user->getUserID(), type);
    }
    const std::vector<int> stakes = ConfigModel::getInstance()->getStakes();
    // The first stake counts as the lowest, which relies on the order of the list: 5, 10, 20 gives
    // 5. An empty list falls back to the lesson's own stake.
    const int stake = stakes.empty() ? TutorialSettlement::STAKE : stakes.front();
    HallManager* hall = HallManager::getInstance();
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(type, stake, kSeats);
    if (desk == nullptr) {
        engine::Log::print("TutorialDialog: no table of type %d at stake %d to seat the user at", type, stake);
        hall->leaveGuideFantasyland();
        return;
    }
    // A refusal here is shown to the user as having too few chips for the table.
    if (game->enableSelect(desk->getDeskId())) {
        hall->showPlayNowLoading(true);
        game->choseGameServer(desk->getDeskId(), type);
    } else {
        hall->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        // Nobody is seated: the lobby must not stay shaded with nothing to press.
        hall->leaveGuideFantasyland();
    }
}

// ---- input ----

void TutorialDialog::backBtnCallback(engine::Ref*)
{
    if (table_.backDialog->getIsShow()) {
        table_.backDialog->hide();
    } else {
        table_.backDialog->show();
    }
}

void TutorialDialog::hideGameBackDialog()
{
    // Does nothing while the menu is closed, so each callback and touch can call it without asking
    // first.
    if (table_.backDialog->getIsShow()) {
        table_.backDialog->hide();
    }
}

void TutorialDialog::playerBtnCallback(engine::Ref*) {}

// The back menu is the only thing the key works here; while the result detail is up the key is its own.
void TutorialDialog::onKeyReleased(engine::KeyCode key)
{
    if (key != engine::KeyCode::BACK || !isVisible() || !getIsShow() || table_.resultDetailDialog->isVisible()) {
        return;
    }
    backBtnCallback(nullptr);
}

bool TutorialDialog::onTouchBegan(engine::Touch* touch)
{
    if (!isVisible()) {
        return false;
    }
    hideGameBackDialog();
    // The start of a touch is converted to the animation node's space; later moves are passed on
    // as differences, which need no such conversion here.
    steps_.onTouchBegan(getAnimationNode()->convertToNodeSpace(touch->getLocation()));
    return true;
}

void TutorialDialog::onTouchMoved(engine::Touch* touch)
{
    steps_.onTouchMoved(touch->getDelta());
}

void TutorialDialog::onTouchEnded(engine::Touch*)
{
    steps_.onTouchEnded();
}

void TutorialDialog::update(float)
{
    steps_.update();
}

// ---- advancing ----

void TutorialDialog::nextBtnCallback(engine::Ref*)
{
    // Raised before the step runs, so a case label is the step being entered. From 0 the first
    // press enters 1, which has no case and changes just the tip; the second enters 2 and shows
    // the demo board.
    ++step_;
    hideGameBackDialog();
    runNextStep();
    table_.tipNode->setTipString(step_);
    layoutTip();
}

void TutorialDialog::okCallback(engine::Ref*)
{
    // The board is locked and the button disabled before the step is raised, so the cards cannot
    // be moved after confirming and a second press cannot skip a step.
    table_.boards[USER_BOARD]->disableOperable();
    table_.okBtn->setEnabled(false);
    table_.arrow->hide();
    table_.sendNode->hideSendBg();
    hideGameBackDialog();
    table_.seats[TutorialTable::USER_SEAT]->stopCountDown();
    ++step_;
    runOkStep();
    table_.tipNode->setTipString(step_);
    layoutTip();
}

void TutorialDialog::runNextStep()
{
    // A step's action runs only if it is entered through the matching callback: 8 to 12, 21 and 35
    // belong to OK and stand in runOkStep, the others here. Entering 8 from Next would change the
    // tip but deal no turn. Steps in neither switch, such as 23 or 33, are text only.
    switch (step_) {
    case 2:
        showDemoBoard();
        break;
    case 3:
        showSwapDemo();
        break;
    case 4:
        clearDemo();
        table_.cardTypeNode->setVisible(true);
        table_.cardTypePanelBg->setVisible(true);
        break;
    case 5:
        table_.cardTypeNode->setVisible(false);
        table_.cardTypePanelBg->setVisible(false);
        table_.cardTypeDialog->setVisible(true);
        break;
    case 6:
        table_.cardTypeDialog->setVisible(false);
        table_.foldPile->restart();
        table_.foldPile->setVisible(true);
        table_.seats[TutorialTable::OPPONENT_SEAT]->setVisible(true);
        break;
    case 7:
        playTurn(0);
        break;
    case 13:
        // Rows are settled from the bottom up: each step marks the row already compared, then
        // compares the one above it.
        markRow(kRowBottom);
        compareRow(kRowMiddle);
        break;
    case 14:
        markRow(kRowMiddle);
        compareRow(kRowTop);
        break;
    case 15:
        showScoop();
        break;
    case 16:
        showFantasyAnnouncement();
        break;
    case 17:
        showDetailDialog();
        break;
    case 18:
        clearForFantasy();
        break;
    case 19:
        dealFantasyHand();
        break;
    case 20:
        // The Fantasyland layer takes over from here, so the dealt cards and the tip are cleared
        // away first. Step 34 does the same for the other lesson, and the type passed tells the
        // layer which one it serves.
        table_.sendNode->reset();
        table_.tipNode->setVisible(false);
        table_.fantasyLayer->startFantasyTutorial(TUTORIAL_TYPE_PINEAPPLE);
        break;
    case 22:
        hideCompareCoin();
        break;
    case 24:
        finishLesson(TUTORIAL_TYPE_PINEAPPLE);
        break;
    case 32:
        dealFantasyLesson();
        break;
    case 34:
        table_.sendNode->reset();
        table_.tipNode->setVisible(false);
        table_.fantasyLayer->startFantasyTutorial(TUTORIAL_TYPE_FANTASY);
        break;
    case 37:
        finishLesson(TUTORIAL_TYPE_FANTASY);
        break;
    default:
        break;
    }
}

void TutorialDialog::runOkStep()
{
    switch (step_) {
    case 8:
    case 9:
    case 10:
        // Steps 8, 9 and 10 play turns 1, 2 and 3. Turn 0 was started by Next at step 7 and turn 4
        // follows at step 11, which makes five turns.
        playTurn(step_ - 7);
        break;
    case 11:
        table_.boards[USER_BOARD]->playPokerTypeAct(kRowBottom, 1);
        table_.boards[USER_BOARD]->playPokerTypeNode(kRowBottom, 6, 6, kLabelDelay);
        playTurn(4);
        break;
    case 12:
        showCenterAnimation();
        break;
    case 21:
        showFantasyResult();
        break;
    case 35:
        fantasyShowResult();
        break;
    default:
        break;
    }
}

void TutorialDialog::finishLesson(int type)
{
    table_.tipNode->setVisible(false);
    tutorialType_ = type;
    // Must be set before hide, since hideFinished reads it to decide whether to report. The
    // tutorial type must also be right by then, as it selects the flag and the table.
    isFinished_ = true;
    hide();
}

// ---- the steps ----

void TutorialDialog::showDemoBoard()
{
    // This and the methods below forward to the helpers, so the switches read as a script: placing
    // and dealing go to steps_, comparing and scoring to settlement_.
    steps_.showDemoBoard();
}

void TutorialDialog::showSwapDemo()
{
    steps_.showSwapDemo();
}

void TutorialDialog::clearDemo()
{
    steps_.clearDemo();
}

void TutorialDialog::playTurn(int turn)
{
    steps_.playTurn(turn);
}

void TutorialDialog::showCenterAnimation()
{
    steps_.showCenterAnimation();
}

void TutorialDialog::compareRow(int row)
{
    settlement_.compareRow(row);
}

void TutorialDialog::markRow(int row)
{
    settlement_.markRow(row);
}

void TutorialDialog::showScoop()
{
    settlement_.showScoop();
}

void TutorialDialog::hideCompareCoin()
{
    settlement_.hideCompareCoin();
}

void TutorialDialog::showFantasyAnnouncement()
{
    steps_.showFantasyAnnouncement();
}

void TutorialDialog::showDetailDialog()
{
    steps_.showDetailDialog();
}

void TutorialDialog::detailBtnCallback(engine::Ref*)
{
    // Leaves step_ alone, so opening the detail does not move the lesson on.
    steps_.detailBtnCallback();
}

void TutorialDialog::clearForFantasy()
{
    steps_.clearForFantasy();
}

void TutorialDialog::dealFantasyHand()
{
    steps_.dealFantasyHand();
}

void TutorialDialog::dealFantasyLesson()
{
    // Opens the play of the Fantasyland lesson at step 32; dealFantasyHand is its counterpart at
    // step 19 of the Pineapple lesson.
    steps_.dealFantasyLesson();
}

void TutorialDialog::showFantasyResult()
{
    steps_.showFantasyResult();
}

void TutorialDialog::fantasyShowResult()
{
    // Belongs to step 35 of the Fantasyland lesson. The similarly named showFantasyResult serves
    // step 21 of the Pineapple lesson, so the two must not be exchanged.
    steps_.fantasyShowResult();
}
