// The table screen's structure and the user's arranging and submitting. The seats, trays, deck pile
// and the other seats' flights come with the rest of the screen's nodes.
#include "gamescene/MainGameLayer.h"

#include <algorithm>
#include <limits>

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/PlayerManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/StopAllActUtil.h"

namespace {

// Also the index of the user's board in pokerSlotsNodes_, so the list built in initItems must keep
// the user's board third.
constexpr int kUserSeat = 2;
constexpr int kHeldZOrder = 3;
constexpr float kHeldScale = 1.0f;
constexpr int kFirstHandCell = 13;
constexpr int kFirstFiveHandCell = 16;
constexpr float kHandY = 432;
constexpr float kHandStep = 81;
constexpr float kCopySpaceTime = 0.05f;
constexpr float kCopySlideTime = 0.2f;
// Equals kCopySlideTime minus kCopySpaceTime. doMovePokerToFront relies on that to end its wait
// just as the last copy lands, so change the three times together.
constexpr float kCopyAfterLastTime = 0.15f;

bool onBoard(int cell) { return cell >= 0 && cell <= 12; }

} // namespace

bool MainGameLayer::init()
{
    if (!MainLayer::init()) {
        return false;
    }
    // The listener only forwards to the member handlers. Swallowing works together with
    // onTouchBegan returning true: a touch taken here does not go on to listeners behind this
    // layer.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // The order matters: layoutItems positions the boards that initItems creates, and
    // initAllEmptyPoint reads those final positions. Computed earlier, the cell points would not
    // match the boards on screen.
    initItems();
    layoutItems();
    initAllEmptyPoint();
    return true;
}

void MainGameLayer::initItems()
{
    const int style = GameDeskModel::getInstance()->getDeskStyleId();
    // The position in this list is the client seat: left, right, user. getPokerSlotsNode and every
    // use of kUserSeat index it that way.
    pokerSlotsNodes_ = {PokerSlotsNode::create(2, 1), PokerSlotsNode::create(0, 1), PokerSlotsNode::create(0, 0)};
    for (PokerSlotsNode* board : pokerSlotsNodes_) {
        board->setPokerBack(style);
        addChild(board);
    }
    pokerSlotsNodes_[kUserSeat]->setFrameId(style);
    pokerFrameHigh_ = engine::Sprite::create(TextureConstants::image::en::gamescene::POKER_FRAME_BIG_HIGH);
    pokerFrameHigh_->setVisible(false);
    addChild(pokerFrameHigh_);
    PlayerManager::getInstance()->initPlayers(this);
    GameButtonManager::getInstance()->initButton(this);
    GameDialogManager::getInstance()->initDialog(this);
}

void MainGameLayer::layoutItems()
{
    LayoutUtil::layoutParentLeftTop(pokerSlotsNodes_[0], 22, -107);
    LayoutUtil::layoutParentRightTop(pokerSlotsNodes_[1], -22, -107);
    LayoutUtil::layoutParentBottom(pokerSlotsNodes_[kUserSeat], 0, 27);
    PlayerManager* seats = PlayerManager::getInstance();
    seats->layoutPlayerNode(pokerSlotsNodes_[0], 0, -75, 84);
    seats->layoutPlayerNode(pokerSlotsNodes_[1], 1, 75, 84);
    seats->layoutPlayerNode(pokerSlotsNodes_[kUserSeat], kUserSeat, 125, 122);
}

// Fills the table that turns a cell number into a point in this layer's coordinates. The index is
// the cell number, so the push order is fixed: board cells first, then the three-card hand, then
// the five-card hand. With a step of 81, cells 13-15 lie at middle - 81, middle and middle + 81,
// and cells 16-20 run from middle - 162 to middle + 162. Cells 14 and 18 therefore share one
// point. The points are not refreshed when a board moves; this must run again.
void MainGameLayer::initAllEmptyPoint()
{
    allEmptyPoints_.clear();
    const PokerSlotsNode* board = pokerSlotsNodes_[kUserSeat];
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        allEmptyPoints_.push_back(board->getPosition() + board->getRelativePos(cell));
    }
    const float middle = getContentSize().width / 2;
    for (int i = -1; i <= 1; ++i) {
        allEmptyPoints_.emplace_back(middle + i * kHandStep, kHandY);
    }
    for (int i = -2; i <= 2; ++i) {
        allEmptyPoints_.emplace_back(middle + i * kHandStep, kHandY);
    }
}

void MainGameLayer::onEnter()
{
    MainLayer::onEnter();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, [this](const auto&) { submitPoker(); }, Messages::SUBMIT_POKER);
    centre->addObserver(this, [this](const auto&) { autoSubmitPoker(); }, Messages::AUTO_SUBMIT_POKER);
    scheduleUpdate();
}

void MainGameLayer::onExit()
{
    unscheduleUpdate();
    MainLayer::onExit();
}

void MainGameLayer::update(float dt)
{
    // Runs down the time still taken by cards in flight, which sendPokerToUser adds to, and stops
    // at exactly 0 so that a long frame cannot leave a negative wait.
    if (sendPokerLeftTime_ > 0) {
        sendPokerLeftTime_ = std::max(0.0f, sendPokerLeftTime_ - dt);
    }
}

// A cell out of range, including the -1 that getPokerPos can return, gives the default point
// instead of reading past the table.
engine::Vec2 MainGameLayer::getCellPoint(int cell) const
{
    return cell >= 0 && cell < CELL_POINT_COUNT ? allEmptyPoints_[cell] : engine::Vec2();
}

PokerSlotsNode* MainGameLayer::getPokerSlotsNode(int clientSeat) const
{
    return clientSeat >= 0 && clientSeat < static_cast<int>(pokerSlotsNodes_.size()) ? pokerSlotsNodes_[clientSeat]
                                                                                     : nullptr;
}

// Snaps a card to the cell it already holds. A card in the finger has cell -1 and stays where it
// is.
void MainGameLayer::layoutPoker(PokerNode* node)
{
    const int cell = node->getPos();
    if (cell >= 0 && cell < CELL_POINT_COUNT) {
        node->setPosition(allEmptyPoints_[cell]);
    }
}

// Resets

void MainGameLayer::resetAll()
{
    // Comes first because the delayed steps run as actions of this layer: the opening of the hand
    // from sendPokerToUser and the final step of doMovePokerToFront. Left running, they would act
    // on a table that has already been cleared.
    stopAllActions();
    GameAccountManager::getInstance()->stopAccount();
    for (int seat = 0; seat < 3; ++seat) {
        resetPlayer(seat);
    }
}

// For the other seats only the board is cleared; the hand, the copies and the buttons belong to
// the user's seat. hasSubmit_ is left alone here and is cleared by the next deal in
// setSendPokerDataToUser.
void MainGameLayer::resetPlayer(int clientSeat)
{
    PokerSlotsNode* board = getPokerSlotsNode(clientSeat);
    if (board == nullptr) {
        return;
    }
    board->hideALl();
    if (clientSeat != kUserSeat) {
        return;
    }
    PokerUtil::cleanPokerNode(userPokers_);
    cleanCopies();
    operatePokerIndex_ = -1;
    canOperate_ = false;
    pokerFrameHigh_->setVisible(false);
    GameButtonManager::getInstance()->setOkBtnEnable(false);
    GameButtonManager::getInstance()->setAutoReadyBtnVisible(false);
}

void MainGameLayer::cleanCopies()
{
    PokerUtil::cleanPokerNode(frontMovePokers_);
    PokerUtil::cleanPokerNode(frontStayPokers_);
    PokerUtil::cleanPokerNode(abondonPoker_);
}

void MainGameLayer::showDealer() {}
void MainGameLayer::setStandUpEnable() {}
void MainGameLayer::setChatGiftEnable() {}
void MainGameLayer::sendPoker(int, int) {}
void MainGameLayer::sendFantasyPoker(int, int, int, int) {}
void MainGameLayer::showUserSubmitFantasyResult() {}
void MainGameLayer::showSubmitResult(int) {}
void MainGameLayer::showSubmitFantasy(int) {}
void MainGameLayer::showSubmitFantasyResult(int) {}

void MainGameLayer::stopAllAct()
{
    StopAllActUtil::stopAllAct(this);
    AudioManager::getInstance()->stopAllEffect();
}

// The user's deal

void MainGameLayer::setSendPokerDataToUser(const std::vector<Poker>& cards)
{
    // Cleared before the size check, so a new deal reopens submitting even when it is a 14-card
    // one, for which no hand cards are created here.
    hasSubmit_ = false;
    if (cards.size() == 14) {
        return;
    }
    std::vector<Poker> dealt = cards;
    PokerUtil::createPoker(this, userPokers_, dealt, false, false, PokerNode::POKER_SCALE_B);
}

void MainGameLayer::sendPokerToUser(const std::vector<Poker>& cards)
{
    setSendPokerDataToUser(cards);
    const int count = static_cast<int>(cards.size());
    sendPoker(kUserSeat, count);
    // The wait is worked out before this deal's own time is added to sendPokerLeftTime_; the other
    // way round, the deal would be counted twice. With 1 second still pending and 3 cards, the
    // hand opens after 1 + 3 * SEND_POKER_SPACE_TIME + USER_OPEN_DELAY.
    const float wait = getSendPokerLeftTime() + count * Constants::SEND_POKER_SPACE_TIME + USER_OPEN_DELAY;
    sendPokerLeftTime_ += count * Constants::SEND_POKER_SPACE_TIME;
    if (count == 14) {
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                       engine::CallFunc::create([this] { showPokerSendUser(true); })));
}

// Puts the hand on its hand cells, face up, and opens it for dragging. Any count other than 3 or 5
// does nothing, which also covers a delayed call that finds no cards. Only an animated three-card
// hand flips over from its back; five cards show their faces at once.
void MainGameLayer::showPokerSendUser(bool animate)
{
    const int count = static_cast<int>(userPokers_.size());
    if (count != 3 && count != 5) {
        return;
    }
    const int firstCell = count == 3 ? kFirstHandCell : kFirstFiveHandCell;
    for (int i = 0; i < count; ++i) {
        PokerNode* node = userPokers_[i];
        node->setPos(firstCell + i);
        node->setOperable(true);
        layoutPoker(node);
        node->setVisible(true);
        if (animate && count == 3) {
            node->showPokerBack();
            node->showFlipAnimation();
        } else {
            node->showPokerHand();
        }
    }
    canOperate_ = true;
}

// Cells

bool MainGameLayer::getPokerOnlyFinish(int cell) const
{
    // True for a card the board itself already shows, as opposed to one of userPokers_ that merely
    // rests on a board cell and can still be moved. The onBoard test keeps hand cells and -1 away
    // from the board node.
    return onBoard(cell) && pokerSlotsNodes_[kUserSeat]->pokerIsVisible(cell);
}

// Finds the user's movable card on a cell. The held card has cell -1, so a search for a real cell
// never returns it.
PokerNode* MainGameLayer::getPokerByPos(int cell) const
{
    for (PokerNode* node : userPokers_) {
        if (node->getPos() == cell) {
            return node;
        }
    }
    return nullptr;
}

bool MainGameLayer::isOccupied(int cell) const
{
    return getPokerByPos(cell) != nullptr || getPokerOnlyFinish(cell);
}

// Ranges 0, 1 and 2 are the rows with cells 0-2, 3-7 and 8-12; range 3 is the whole board. Returns
// the lowest free cell, or -1 when the range is full or unknown. With cells 3 and 4 taken, range 1
// gives 5.
int MainGameLayer::getFirstEmptyPos(int range) const
{
    static constexpr int kFirst[4] = {0, 3, 8, 0};
    static constexpr int kLast[4] = {2, 7, 12, 12};
    if (range < 0 || range > 3) {
        return -1;
    }
    for (int cell = kFirst[range]; cell <= kLast[range]; ++cell) {
        if (!isOccupied(cell)) {
            return cell;
        }
    }
    return -1;
}

// Counts only the cards of the current hand, not those the board already shows. A card being
// dragged has cell -1 and is not counted.
int MainGameLayer::placedCount() const
{
    int placed = 0;
    for (const PokerNode* node : userPokers_) {
        placed += onBoard(node->getPos()) ? 1 : 0;
    }
    return placed;
}

bool MainGameLayer::userHasMovePoker() const
{
    return placedCount() > 0;
}

std::vector<Poker> MainGameLayer::getPokerToSubmit() const
{
    std::vector<Poker> placed;
    for (const PokerNode* node : userPokers_) {
        if (onBoard(node->getPos())) {
            placed.push_back(node->getPokerData());
        }
    }
    return placed;
}

// Returns the nearest cell the held card may take, or -1 if there is none. Three-card hands may
// also go back to cells 13-15. Five-card hands have only board cells as candidates, so a card once
// picked up lands on the board.
int MainGameLayer::getPokerPos(const engine::Vec2& point) const
{
    const bool threeCards = userPokers_.size() == 3;
    const int lastCandidate = threeCards ? 15 : 12;
    const bool fromBoard = onBoard(operatePokerPos_);
    const bool fromHand = operatePokerPos_ >= 13 && operatePokerPos_ <= 15;
    // Landing on another movable card means a swap. It is allowed for a card lifted off the board,
    // or for a hand card once the two others are placed. Before that, a hand card goes only to
    // free cells, so placing the second card cannot push the first one back.
    const bool swapAllowed = fromBoard || (fromHand && placedCount() == 2);
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int cell = 0; cell <= lastCandidate; ++cell) {
        if (getPokerOnlyFinish(cell) || (!swapAllowed && getPokerByPos(cell) != nullptr)) {
            continue;
        }
        const float distance = point.distance(allEmptyPoints_[cell]);
        if (distance <= bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

// Touches

bool MainGameLayer::onTouchBegan(engine::Touch* touch)
{
    GameDialogManager::getInstance()->hideAllDialog();
    // No new card can be lifted before the hand opens, while another is held or still settling, or
    // after a submit. The touch is claimed all the same.
    if (!canOperate_ || operatePokerIndex_ >= 0 || hasSubmit_) {
        return true;
    }
    const engine::Vec2 location = convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < static_cast<int>(userPokers_.size()); ++i) {
        // A hidden card is not on the table for the finger.
        if (userPokers_[i]->isVisible() && userPokers_[i]->getBoundingBox().containsPoint(location)) {
            pickUp(i, location);
            break;
        }
    }
    return true;
}

// Lifts a card out of its cell and remembers that cell for a swap or a forced return.
// operatePokerPos_ must be read before setPos(-1), and both must come before getPokerPos, which
// takes its swap rule from the origin and needs the card's own cell to count as free.
void MainGameLayer::pickUp(int index, const engine::Vec2& location)
{
    PokerNode* node = userPokers_[index];
    canOperate_ = false;
    operatePokerIndex_ = index;
    operatePokerPos_ = node->getPos();
    // Keeps the grip point: a card touched 10 to the right of its position stays 10 to the left of
    // the finger instead of jumping under it.
    touchOffset_ = location - node->getPosition();
    node->setPos(-1);
    node->setLocalZOrder(kHeldZOrder);
    node->stopFlipAnimation();
    node->setPokerScale(kHeldScale);
    pokerFrameHigh_->setPosition(getCellPoint(getPokerPos(node->getPosition())));
    pokerFrameHigh_->setVisible(true);
    AudioManager::getInstance()->playSound(TextureConstants::sound::POKER_SELECTED);
}

void MainGameLayer::onTouchMoved(engine::Touch* touch)
{
    // operatePokerIndex_ stays set while a released card settles, so the cell tells the two states
    // apart: -1 is still in the finger, anything else is already dropped.
    if (operatePokerIndex_ < 0 || userPokers_[operatePokerIndex_]->getPos() != -1) {
        return;
    }
    PokerNode* node = userPokers_[operatePokerIndex_];
    node->setPosition(convertToNodeSpace(touch->getLocation()) - touchOffset_);
    pokerFrameHigh_->setPosition(getCellPoint(getPokerPos(node->getPosition())));
}

void MainGameLayer::onTouchEnded(engine::Touch*)
{
    if (operatePokerIndex_ >= 0 && userPokers_[operatePokerIndex_]->getPos() == -1) {
        setPokerToBottom();
    }
}

// A cancelled touch drops the card like a normal release. Otherwise the card would stay held,
// which blocks both the next pick-up and the OK submit.
void MainGameLayer::onTouchCancelled(engine::Touch* touch)
{
    onTouchEnded(touch);
}

// Gives the held card its cell at once and lets the animation catch up. Until
// setPokerToBottomFinished runs, operatePokerIndex_ remains set and canOperate_ false, so no other
// card can be moved and submitPoker does nothing.
void MainGameLayer::setPokerToBottom()
{
    PokerNode* held = userPokers_[operatePokerIndex_];
    int target = getPokerPos(held->getPosition());
    if (target < 0) {
        target = operatePokerPos_;
    }
    // A swap: the card on the target goes to the cell the held card came from. This precedes
    // held->setPos(target), after which the search could find the held card itself.
    if (PokerNode* other = getPokerByPos(target)) {
        other->setPos(operatePokerPos_);
        layoutPoker(other);
    }
    held->setPos(target);
    held->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(SETTLE_TIME, PokerNode::POKER_SCALE_B),
                              engine::MoveTo::create(SETTLE_TIME, getCellPoint(target))),
        engine::CallFunc::create([this] { setPokerToBottomFinished(); })));
    // One card of a three-card hand must remain as the discard. Dropping the third on a free board
    // cell would place all three, so the first card in hand order other than the one just dropped
    // returns to cell 13, which is free because no card is left in the hand.
    if (userPokers_.size() == 3 && placedCount() == 3) {
        for (PokerNode* node : userPokers_) {
            if (node->getPos() != target) {
                node->setPos(kFirstHandCell);
                layoutPoker(node);
                break;
            }
        }
    }
    AudioManager::getInstance()->playSound(TextureConstants::sound::POKER_TO_FRAME);
}

void MainGameLayer::setPokerToBottomFinished()
{
    if (operatePokerIndex_ < 0) {
        return;
    }
    PokerNode* node = userPokers_[operatePokerIndex_];
    pokerFrameHigh_->setVisible(false);
    node->stopAllActions();
    node->setLocalZOrder(0);
    node->setPokerScale(PokerNode::POKER_SCALE_B);
    layoutPoker(node);
    operatePokerIndex_ = -1;
    // A submit that came during the settle keeps the hand closed.
    canOperate_ = !hasSubmit_;
    const int placed = placedCount();
    // OK opens with two of three cards placed, or with all five of a five-card hand. Taking a card
    // back to the hand closes it again.
    const bool complete = (placed == 2 && userPokers_.size() == 3) || placed == 5;
    GameButtonManager::getInstance()->setOkBtnEnable(!hasSubmit_ && complete);
}

// Ends a drag or a settle immediately so that each card has a real cell before the automatic
// placing. A card still in the finger returns to its origin; one already dropped keeps its target.
void MainGameLayer::forceStopOperatePoker()
{
    if (operatePokerIndex_ < 0) {
        return;
    }
    PokerNode* node = userPokers_[operatePokerIndex_];
    if (node->getPos() == -1) {
        node->setPos(operatePokerPos_);
    }
    // A card still settling is put on its cell at once; its settle step must not run after the submit.
    node->stopAllActions();
    node->setLocalZOrder(0);
    node->setPokerScale(PokerNode::POKER_SCALE_B);
    layoutPoker(node);
    operatePokerIndex_ = -1;
    operatePokerPos_ = -1;
    pokerFrameHigh_->setVisible(false);
}

// Submitting

void MainGameLayer::submitPoker()
{
    // OK is ignored while a card is held or settling, and the button keeps its state. The number
    // of placed cards is not checked here; that rests on setPokerToBottomFinished enabling OK only
    // for a complete hand.
    if (operatePokerIndex_ >= 0) {
        return;
    }
    GameButtonManager::getInstance()->setOkBtnEnable(false);
    if (hasSubmit_) {
        return;
    }
    hasSubmit_ = true;
    canOperate_ = false;
    movePokerToFront();
    // Must follow movePokerToFront, whose cleanCopies would remove the discard copy made here.
    createAbondonPoker();
    doSubmitPoker(false);
}

void MainGameLayer::autoSubmitPoker()
{
    if (hasSubmit_) {
        return;
    }
    // Taken before autoPlacePokers, which puts cards on the board itself and would make the answer
    // false. It is true only if none of the hand's cards was on a board cell when the timer fired.
    const bool timeOut = !userHasMovePoker();
    hasSubmit_ = true;
    GameButtonManager::getInstance()->setOkBtnEnable(false);
    canOperate_ = false;
    forceStopOperatePoker();
    autoPlacePokers();
    movePokerToFront();
    createAbondonPoker();
    doSubmitPoker(timeOut);
}

// Completes the hand for the player. Five cards all go to the board; of three, two go and one
// stays in the hand as the discard. With none placed the first two cards are used, with one placed
// the card on the lowest hand cell joins it, and with two placed nothing changes.
void MainGameLayer::autoPlacePokers()
{
    const int placed = placedCount();
    if (userPokers_.size() == 5) {
        for (PokerNode* node : userPokers_) {
            if (!onBoard(node->getPos())) {
                // Each setPos is seen by the next search, so the cards take successive cells. With
                // cards on 0 and 8 of an empty board, the other three get 1, 2 and 3.
                node->setPos(getFirstEmptyPos(3));
            }
        }
    } else if (userPokers_.size() == 3) {
        if (placed == 0) {
            userPokers_[0]->setPos(getFirstEmptyPos(3));
            userPokers_[1]->setPos(getFirstEmptyPos(3));
        } else if (placed == 1) {
            for (int cell = 13; cell <= 15; ++cell) {
                if (PokerNode* node = getPokerByPos(cell)) {
                    node->setPos(getFirstEmptyPos(3));
                    break;
                }
            }
        } else if (placed == 3) {
            userPokers_[2]->setPos(kFirstHandCell);
        }
    }
}

// Replaces the placed cards with copies and closes gaps towards the start of each row. The copies
// start where the player put the cards and slide only when the result arrives in
// showUserSubmitResult. Ascending order is needed, as each card moved forward frees its old cell
// for the next one. With only cell 3 taken in row 3-7 and cards on 5 and 7, the first moves to 4
// and the second to 5.
void MainGameLayer::movePokerToFront()
{
    cleanCopies();
    for (int cell = 0; cell <= 12; ++cell) {
        PokerNode* node = getPokerByPos(cell);
        if (node == nullptr) {
            continue;
        }
        Poker card = node->getPokerData();
        PokerNode* copy = PokerUtil::createPoker(this, card, true, true, PokerNode::POKER_SCALE_B);
        copy->setPosition(allEmptyPoints_[cell]);
        node->setVisible(false);
        const int first = getFirstEmptyPos(PokerUtil::transformRow(cell));
        if (first >= 0 && first < cell) {
            node->setPos(first);
            copy->setPos(first);
            frontMovePokers_.push_back(copy);
        } else {
            frontStayPokers_.push_back(copy);
        }
    }
}

// Copies the card left on cells 13-15 as the discard and hides the original. A five-card hand uses
// cells 16-20 and the board, so it produces none.
void MainGameLayer::createAbondonPoker()
{
    PokerUtil::cleanPokerNode(abondonPoker_);
    for (PokerNode* node : userPokers_) {
        if (node->getPos() >= 13 && node->getPos() <= 15) {
            Poker card = node->getPokerData();
            abondonPoker_ = PokerUtil::createPoker(this, card, true, true, PokerNode::POKER_SCALE_B);
            abondonPoker_->setPosition(allEmptyPoints_[node->getPos()]);
            node->setVisible(false);
            return;
        }
    }
}

void MainGameLayer::doSubmitPoker(bool isTimeOut)
{
    GameDeskModel::getInstance()->addSubmitPokerRequest(getPokerToSubmit(), isTimeOut);
}

void MainGameLayer::showUserSubmitResult()
{
    // A result can come without a submit from this screen; a discard copy still around then does
    // not belong to it and is removed.
    if (!hasSubmit_) {
        PokerUtil::cleanPokerNode(abondonPoker_);
    }
    hasSubmit_ = true;
    // Cleared before userPokers_ is emptied: the index refers to that list, and a late
    // setPokerToBottomFinished returns at once on -1.
    operatePokerIndex_ = -1;
    canOperate_ = false;
    pokerFrameHigh_->setVisible(false);
    PokerUtil::cleanPokerNode(userPokers_);
    doMovePokerToFront();
}

void MainGameLayer::doMovePokerToFront()
{
    const int sliding = static_cast<int>(frontMovePokers_.size());
    for (int k = 0; k < sliding; ++k) {
        PokerNode* copy = frontMovePokers_[k];
        copy->runAction(engine::Sequence::create(
            engine::DelayTime::create(kCopySpaceTime * k),
            engine::EaseExponentialInOut::create(engine::MoveTo::create(kCopySlideTime, getCellPoint(copy->getPos())))));
    }
    // The last copy starts at 0.05 * (n - 1) and slides for 0.2, so the end is 0.05 * n + 0.15.
    // Two copies finish at 0.25 seconds. With none sliding the wait is 0, and the final step still
    // runs.
    const float finish = kCopySpaceTime * sliding + (sliding > 0 ? kCopyAfterLastTime : 0);
    runAction(engine::Sequence::create(engine::DelayTime::create(finish),
                                       engine::CallFunc::create([this] { doMovePokerToFrontFinish(); })));
}

// Hands the picture over from the copies to the board, which draws the user's cards from the
// player model. Without a user in the model the copies are still removed.
void MainGameLayer::doMovePokerToFrontFinish()
{
    cleanCopies();
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    std::vector<Poker> cards = user->getPokerCurrent();
    pokerSlotsNodes_[kUserSeat]->showPoker(cards, true, false, false);
}
