/*
 * Runs the user's hand from deal to submit. The BoardArrangement holds which card is in which
 * cell, and the nodes are made to match it, node i standing for card i. A touch picks up one card,
 * moves it and drops it, and a short settle step ends the drag and updates the OK button. A submit
 * replaces the nodes that go to the front, and the discard, with face-up copies and sends the
 * request; showUserSubmitResult later removes the hand and animates the copies. setViews must come
 * first, since the other steps use the views unchecked.
 */
#include "gamescene/UserHand.h"

#include <limits>
#include <utility>

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/EaseExponentialOut.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/MoveTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "manager/GameButtonManager.h"
#include "model/GameDeskModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/VespraUtil.h"

namespace {

// Above CARD_Z_ORDER, which is 2, so the held card is drawn over the rest of the hand.
constexpr int kHeldZOrder = 3;
constexpr float kHeldScale = 1.0f;
constexpr float kPileScale = 0.64f;
constexpr float kCopySpaceTime = 0.05f;
constexpr float kCopySlideTime = 0.2f;
// The slide time less one spacing, 0.2 - 0.05, so that the finish time in doMovePokerToFront falls
// on the last copy's arrival.
constexpr float kCopyAfterLastTime = 0.15f;
constexpr uint8_t kDiscardDimOpacity = 63;

} // namespace

void UserHand::setViews(Views views) {
    views_ = std::move(views);
}

void UserHand::clear() {
    PokerUtil::cleanPokerNode(userPokers_);
    cleanCopies();
    arrangement_.clear();
    views_.frameHigh->setVisible(false);
}

// A cell outside 0 to 20, such as the -1 of a card in the finger, leaves the node where it is.
void UserHand::layoutPoker(PokerNode* node) {
    const int cell = node->getPos();
    if (cell >= 0 && cell < CELL_POINT_COUNT) {
        node->setPosition(cells()[cell]);
    }
}

// An index outside the table, such as the -1 getPokerPos gives when no cell is open, yields a
// default point instead of a read past the list.
engine::Vec2 UserHand::getCellPoint(int cell) const {
    return cell >= 0 && cell < CELL_POINT_COUNT ? cells()[cell] : engine::Vec2();
}

void UserHand::createUserPokers(std::vector<Poker>& cards, bool faceUp) {
    PokerUtil::createPoker(views_.owner, userPokers_, cards, false, faceUp, PokerNode::POKER_SCALE_B);
    for (PokerNode* node : userPokers_) {
        node->setLocalZOrder(CARD_Z_ORDER);
    }
    dealToArrangement();
}

// Reads the cards back from the nodes, so that index i means the same card in the arrangement and
// in userPokers_. The calls that pass an index between the two rely on this.
void UserHand::dealToArrangement() {
    std::vector<Poker> cards;
    for (const PokerNode* node : userPokers_) {
        cards.push_back(node->getPokerData());
    }
    arrangement_.deal(std::move(cards));
}

// Sets the cell in both places; changing only one would let the arrangement and the node disagree.
// The node is not moved here.
void UserHand::placeCard(int index, int cell) {
    arrangement_.setCell(index, cell);
    userPokers_[index]->setPos(cell);
}

// Card i goes to cell firstCell + i, so three cards opened at 13 take cells 13, 14 and 15. The
// arrangement is opened last, once each card has its cell.
void UserHand::openUserPokers(int firstCell, bool flip) {
    for (int i = 0; i < static_cast<int>(userPokers_.size()); ++i) {
        PokerNode* node = userPokers_[i];
        placeCard(i, firstCell + i);
        node->setOperable(true);
        layoutPoker(node);
        node->setVisible(true);
        if (flip) {
            node->showPokerBack();
            node->showFlipAnimation();
        } else {
            node->showPokerHand();
        }
    }
    views_.tip->setString(RUtils::getInstance()->getString(userPokers_.size() == 3 ? R::string::place_two_fold_one
                                                                                   : R::string::place_five_cards));
    views_.tip->setVisible(true);
    arrangement_.open();
}

void UserHand::cleanCopies() {
    PokerUtil::cleanPokerNode(frontMovePokers_);
    PokerUtil::cleanPokerNode(frontStayPokers_);
    PokerUtil::cleanPokerNode(abondonPoker_);
}

// A cell counts as finished when the board already shows a card there. This is read from the board
// at each call, so no second record has to be kept up to date.
BoardArrangement::Finished UserHand::finishedCells() const {
    BoardArrangement::Finished finished;
    for (int cell = 0; cell < BoardArrangement::BOARD_CELLS; ++cell) {
        finished[cell] = views_.board->pokerIsVisible(cell);
    }
    return finished;
}

// Copies only the cell numbers to the nodes. Moving them is left to layoutPoker or an action,
// which lets a dropped card glide instead of jump.
void UserHand::placeNodes() {
    for (int i = 0; i < arrangement_.size(); ++i) {
        userPokers_[i]->setPos(arrangement_.getCell(i));
    }
}

// Gives the nearest cell that the arrangement lets the held card drop on, or -1 if there is none.
// On equal distances the higher cell wins: a point midway between open cells 3 and 4 gives 4.
int UserHand::getPokerPos(const engine::Vec2& point) const {
    const BoardArrangement::Finished finished = finishedCells();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int cell = 0; cell <= arrangement_.lastDropCell(); ++cell) {
        if (!arrangement_.canDropOn(cell, finished)) {
            continue;
        }
        const float distance = point.distance(cells()[cell]);
        if (distance <= bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

void UserHand::onTouchBegan(engine::Touch* touch) {
    if (!arrangement_.mayPickUp()) {
        return;
    }
    // Bounding boxes are in the space of the nodes' parent, so the touch is converted to the
    // owner's space before the test.
    const engine::Vec2 location = views_.owner->convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < static_cast<int>(userPokers_.size()); ++i) {
        // A hidden card is not on the table for the finger.
        if (userPokers_[i]->isVisible() && userPokers_[i]->getBoundingBox().containsPoint(location)) {
            // The first hit in deal order is taken and the loop ends, so one touch on overlapping
            // cards picks up a single card.
            pickUp(i, location);
            break;
        }
    }
}

void UserHand::pickUp(int index, const engine::Vec2& location) {
    PokerNode* node = userPokers_[index];
    arrangement_.pickUp(index);
    // Keeps the finger's distance from the card's position, so the card does not jump at the first
    // move. A touch at x 110 on a card at x 100 stores 10, and a move to 150 puts the card at 140.
    touchOffset_ = location - node->getPosition();
    // Marks the card as being on no cell. putBackHeld tests for this to tell a card still in the
    // finger from one already dropped.
    node->setPos(-1);
    node->setLocalZOrder(kHeldZOrder);
    node->stopFlipAnimation();
    node->setPokerScale(kHeldScale);
    // The frame uses the same search as the drop in setPokerToBottom, so it marks the cell the
    // card would go to.
    views_.frameHigh->setPosition(getCellPoint(getPokerPos(node->getPosition())));
    views_.frameHigh->setVisible(true);
    AudioManager::getInstance()->playSound(TextureConstants::sound::POKER_SELECTED);
}

void UserHand::onTouchMoved(engine::Touch* touch) {
    if (!arrangement_.isDragging()) {
        return;
    }
    PokerNode* node = userPokers_[arrangement_.getHeld()];
    node->setPosition(views_.owner->convertToNodeSpace(touch->getLocation()) - touchOffset_);
    views_.frameHigh->setPosition(getCellPoint(getPokerPos(node->getPosition())));
}

void UserHand::onTouchEnded() {
    if (arrangement_.isDragging()) {
        setPokerToBottom();
    }
}

// The cards that the drop displaced jump to their cells at once, while the held card shrinks and
// glides for SETTLE_TIME. It still counts as held until the callback settles it, and submitPoker
// does nothing during that time.
void UserHand::setPokerToBottom() {
    PokerNode* held = userPokers_[arrangement_.getHeld()];
    const std::vector<int> moved = arrangement_.drop(getPokerPos(held->getPosition()));
    // Must run before the move action is built: the held node's cell is -1 since pickUp, and the
    // action reads its target from getPos.
    placeNodes();
    for (int index : moved) {
        layoutPoker(userPokers_[index]);
    }
    held->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(SETTLE_TIME, PokerNode::POKER_SCALE_B),
                              engine::MoveTo::create(SETTLE_TIME, getCellPoint(held->getPos()))),
        engine::CallFunc::create([this] { setPokerToBottomFinished(); })));
    AudioManager::getInstance()->playSound(TextureConstants::sound::POKER_TO_FRAME);
}

void UserHand::setPokerToBottomFinished() {
    // The hand may have been cleared before this timed step came, and then there is no card to
    // settle.
    if (arrangement_.getHeld() < 0) {
        return;
    }
    PokerNode* node = userPokers_[arrangement_.getHeld()];
    views_.frameHigh->setVisible(false);
    node->stopAllActions();
    node->setLocalZOrder(CARD_Z_ORDER);
    node->setPokerScale(PokerNode::POKER_SCALE_B);
    layoutPoker(node);
    arrangement_.settle();
    GameButtonManager::getInstance()->setOkBtnEnable(arrangement_.isOkEnabled());
}

void UserHand::putBackHeld(int index, int from) {
    PokerNode* node = userPokers_[index];
    // Only a card still in the finger needs its old cell; one already dropped was given its new
    // cell by placeNodes.
    if (node->getPos() == -1) {
        node->setPos(from);
    }
    // A card still settling is put on its cell at once; its settle step must not run after the submit.
    node->stopAllActions();
    node->setLocalZOrder(CARD_Z_ORDER);
    node->setPokerScale(PokerNode::POKER_SCALE_B);
    layoutPoker(node);
    views_.frameHigh->setVisible(false);
}

void UserHand::submitPoker() {
    if (arrangement_.getHeld() >= 0) {
        return;
    }
    GameButtonManager::getInstance()->setOkBtnEnable(false);
    if (!arrangement_.submit()) {
        return;
    }
    // Must come before createAbondonPoker, because it starts with cleanCopies, which also removes
    // the discard's copy.
    movePokerToFront();
    createAbondonPoker();
    doSubmitPoker(false);
}

void UserHand::autoSubmitPoker() {
    if (arrangement_.isSubmitted()) {
        return;
    }
    // Read before autoSubmit works on the arrangement, so that putBackHeld gets the card that was
    // held and the cell it came from.
    const int held = arrangement_.getHeld();
    const int heldFrom = arrangement_.getHeldFrom();
    bool timeOut = false;
    // autoSubmit also fills timeOut, which is passed on with the request.
    arrangement_.autoSubmit(finishedCells(), timeOut);
    GameButtonManager::getInstance()->setOkBtnEnable(false);
    if (held >= 0) {
        putBackHeld(held, heldFrom);
    }
    placeNodes();
    movePokerToFront();
    createAbondonPoker();
    doSubmitPoker(timeOut);
}

// Puts a face-up copy on the starting cell of each slide and hides the real node under it. A slide
// from 5 to 3 goes to the moving list with 3 as its target, and one from 4 to 4 goes to the
// staying list. The copies wait there until the result is shown.
void UserHand::movePokerToFront() {
    cleanCopies();
    for (const BoardArrangement::Slide& slide : arrangement_.slideToFront(finishedCells())) {
        PokerNode* node = userPokers_[slide.index];
        Poker card = node->getPokerData();
        PokerNode* copy = PokerUtil::createPoker(views_.owner, card, true, true, PokerNode::POKER_SCALE_B);
        copy->setPosition(cells()[slide.from]);
        node->setVisible(false);
        if (slide.to != slide.from) {
            node->setPos(slide.to);
            copy->setPos(slide.to);
            frontMovePokers_.push_back(copy);
        } else {
            frontStayPokers_.push_back(copy);
        }
    }
}

void UserHand::createAbondonPoker() {
    PokerUtil::cleanPokerNode(abondonPoker_);
    const int discard = arrangement_.discardIndex();
    if (discard < 0) {
        return;
    }
    PokerNode* node = userPokers_[discard];
    Poker card = node->getPokerData();
    abondonPoker_ = PokerUtil::createPoker(views_.owner, card, true, true, PokerNode::POKER_SCALE_B);
    abondonPoker_->setPosition(cells()[node->getPos()]);
    node->setVisible(false);
}

void UserHand::doSubmitPoker(bool isTimeOut) {
    GameDeskModel::getInstance()->addSubmitPokerRequest(arrangement_.getPlaced(), isTimeOut);
}

void UserHand::showUserSubmitResult() {
    // A discard copy is kept for the flight only if the arrangement is submitted. This is asked
    // before accept works on the arrangement.
    if (!arrangement_.isSubmitted()) {
        PokerUtil::cleanPokerNode(abondonPoker_);
    }
    arrangement_.accept();
    views_.tray->setVisible(false);
    views_.tip->setVisible(false);
    views_.frameHigh->setVisible(false);
    // The real nodes go now; until doMovePokerToFrontFinish hands over to the board, the copies
    // stand in for the cards.
    PokerUtil::cleanPokerNode(userPokers_);
    doMovePokerToFront();
    playAbondonAct();
}

void UserHand::playAbondonAct() {
    // Without a discard there is nothing to fly, but the pile is still told to show its cards.
    if (abondonPoker_ == nullptr) {
        playAbondonActFinish();
        return;
    }
    const float flight = Constants::ABONDON_POKER_MOVE_TIME;
    const engine::Size& size = abondonPoker_->getContentSize();
    // The mask is a child of the copy, so it moves and shrinks with it while fading in to 63 of
    // 255, about a quarter. If it cannot be made, the flight goes on without the dimming.
    if (engine::Scale9Sprite* mask = VespraUtil::createScale9Sprite(
            TextureConstants::image::en::loginscene::BLACK, size.width, size.height, engine::Rect(1, 1, 1, 1))) {
        mask->setOpacity(0);
        abondonPoker_->addChild(mask);
        LayoutUtil::layoutParentCenter(mask);
        mask->runAction(engine::EaseExponentialOut::create(engine::FadeTo::create(flight, kDiscardDimOpacity)));
    }
    abondonPoker_->runAction(
        engine::Sequence::create(engine::EaseExponentialOut::create(engine::Spawn::create(
                                     engine::MoveTo::create(flight, views_.discardPile->getNextPoint()),
                                     engine::ScaleTo::create(flight, kPileScale))),
                                 engine::CallFunc::create([this] { playAbondonActFinish(); })));
}

void UserHand::playAbondonActFinish() {
    PokerUtil::cleanPokerNode(abondonPoker_);
    views_.discardPile->showAbondonPoker();
}

void UserHand::doMovePokerToFront() {
    const int sliding = static_cast<int>(frontMovePokers_.size());
    for (int k = 0; k < sliding; ++k) {
        PokerNode* copy = frontMovePokers_[k];
        // Each copy starts 0.05 s after the one before, so the third, with k = 2, waits 0.1 s.
        copy->runAction(engine::Sequence::create(engine::DelayTime::create(kCopySpaceTime * k),
                                                 engine::EaseExponentialInOut::create(engine::MoveTo::create(
                                                     kCopySlideTime, getCellPoint(copy->getPos())))));
    }
    // With three copies this is 0.05 * 3 + 0.15 = 0.3 s, which is when the last one arrives: it
    // starts at 0.1 and slides for 0.2. With none it is 0.
    const float finish = kCopySpaceTime * sliding + (sliding > 0 ? kCopyAfterLastTime : 0);
    // The timer runs on the owner, not on a copy, so the finish step also comes when no card
    // slides. The callback holds this, so the object must outlive the action.
    views_.owner->runAction(engine::Sequence::create(engine::DelayTime::create(finish),
                                                     engine::CallFunc::create([this] { doMovePokerToFrontFinish(); })));
}

// Removes the copies and lets the board draw the cards from the user's record instead. Without a
// user the copies still go, but the board is left as it is.
void UserHand::doMovePokerToFrontFinish() {
    PokerUtil::cleanPokerNode(frontMovePokers_);
    PokerUtil::cleanPokerNode(frontStayPokers_);
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    std::vector<Poker> cards = user->getPokerCurrent();
    views_.board->showPoker(cards, true, false, false);
}
