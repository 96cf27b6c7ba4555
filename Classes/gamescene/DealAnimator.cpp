/*
 * Moves card sprites from the deck pile to the seats and from the seats to the boards, then leaves
 * the table to the nodes in views_. A deal fills pokerSends_ for a seat and each sprite flies
 * after its own delay; showSubmitResult hands those sprites to submitPokerSends_ and flies them to
 * the cells of the submitted cards. sendPokerLeftTime_ queues deals behind one another, and update
 * lets it run down. Delays are actions on views_.owner or on a sprite, so setViews has to come
 * first. Submit and five-card steps check on waking that they still apply.
 */
#include "gamescene/DealAnimator.h"

#include <algorithm>
#include <utility>

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/FadeOut.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "gamescene/AbondonPokerNodeTest.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/SendPokerActNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/PokerUtil.h"

namespace {

constexpr int kSeatCount = 3;
constexpr int kUserSeat = 2;
constexpr int kPileSize = 7;
constexpr int kDeckSize = 52;
constexpr float kPileScale = 0.64f;
constexpr float kFiveActScale = 0.9f;
constexpr int kSpriteZOrder = 1;
// The same cells as in BoardArrangement: 13-15 for three cards, 16-20 for five, with 18 the middle
// of the five.
constexpr int kFirstHandCell = 13;
constexpr int kFirstFiveHandCell = 16;
constexpr int kLaterDealCards = 3;
constexpr int kFiveCards = 5;
constexpr int kFantasyCardCount = 14;
constexpr int kActMiddleCell = 18;
// Equal to the step of 100 in getSendPokerPoint, so an act card appears exactly over its landed
// sprite.
constexpr float kActLandStep = 100;
constexpr float kActRiseStep = 120;
constexpr const char* kDealFlashMovement = "play";

bool isClientSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

// Where another seat's discarded sprite leaves the table.
engine::Vec2 discardOffset(int clientSeat) {
    // Distances, not points: MoveBy adds them to where the sprite is. The index is not checked
    // here, so the seat has to be 0-2.
    static const engine::Vec2 kOffsets[3] = {{-500, -10}, {500, -10}, {-500, -250}};
    return kOffsets[clientSeat];
}

} // namespace

DealAnimator::DealAnimator() : random_(CurrentTimeMillis::get()) {}

void DealAnimator::setViews(Views views) {
    views_ = std::move(views);
}

void DealAnimator::update(float dt) {
    if (sendPokerLeftTime_ > 0) {
        // Stops at 0, so idle time is not credited to the next deal.
        sendPokerLeftTime_ = std::max(0.0f, sendPokerLeftTime_ - dt);
    }
}

void DealAnimator::after(float delay, std::function<void()> step) {
    // Runs on the owner, not on a sprite: removing sprites does not cancel the step, which has to
    // check for itself whether it still applies.
    views_.owner->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
}

// The deck pile

void DealAnimator::resetLeftSendPoker() {
    // A started seventh still shows: 52 cards give 7; 40 give 5.38, cut to 5 and raised to 6; 0
    // gives 1. The lower bound of 1 keeps leftSendPokerNum_ - 1 a valid pile index for
    // playSendPokerMoveAct.
    int shown = static_cast<int>(static_cast<double>(leftRealPokerNum_) * kPileSize / kDeckSize);
    if (shown <= kPileSize - 1) {
        ++shown;
    }
    leftSendPokerNum_ = std::clamp(shown, 1, kPileSize);
    for (int i = 0; i < kPileSize; ++i) {
        views_.pile[i]->setVisible(i < leftSendPokerNum_);
    }
}

void DealAnimator::refillDeck() {
    leftRealPokerNum_ = kDeckSize;
    resetLeftSendPoker();
}

void DealAnimator::setLeftRealPokerNum() {
    // Counts what has left the deck: with 5 current cards at each of three seats, 3 sprites at two
    // of them and 3 hand cards, 15 + 6 + 3 = 24 are out and 28 remain. The pile is not redrawn
    // here.
    int seen = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(seat)) {
            seen += static_cast<int>(player->getPokerCurrent().size());
        }
        seen += static_cast<int>(pokerSends_[seat].size());
    }
    seen += static_cast<int>(handSize());
    leftRealPokerNum_ = kDeckSize - seen;
}

// Dealing

bool DealAnimator::userAtBottom() const {
    const Player* user = PlayerModel::getInstance()->getUser();
    return user != nullptr && user->getClientSeat() == kUserSeat;
}

void DealAnimator::sendPoker(int clientSeat, int count) {
    if (clientSeat < 0 || clientSeat > 2) {
        return;
    }
    if (count == 3 || count == 5) {
        views_.trays[clientSeat]->setPokerNum(count);
        // The user's five-card tray stays hidden for now; showSendPokerBg brings it up during the
        // act.
        if (!(count == 5 && clientSeat == kUserSeat && userAtBottom())) {
            views_.trays[clientSeat]->setVisible(true);
        }
    }
    createSendPoker(clientSeat, count);
    // Taken before this deal adds its own share, so the first card waits for the earlier deals.
    // From an idle table, two deals of 3 called together start at 0 and at 3 gaps.
    const float start = getSendPokerLeftTime();
    for (int i = 0; i < static_cast<int>(pokerSends_[clientSeat].size()); ++i) {
        flyAfter(pokerSends_[clientSeat][i], clientSeat, start + i * Constants::SEND_POKER_SPACE_TIME);
    }
    sendPokerLeftTime_ += count * Constants::SEND_POKER_SPACE_TIME;
}

void DealAnimator::sendPokerToUser(int count) {
    if (count == kFiveCards) {
        // Each act card takes the place of its sprite as the sprite lands.
        const float start = getSendPokerLeftTime();
        for (int i = 0; i < kFiveCards; ++i) {
            const float landed = start + i * Constants::SEND_POKER_SPACE_TIME + Constants::SEND_POKER_MOVE_TIME;
            after(landed, [this, i] { showSendPokerActNode(i); });
        }
    }
    sendPoker(kUserSeat, count);
    // Read after sendPoker, so it includes this deal: USER_OPEN_DELAY counts from the end of its
    // last gap.
    const float wait = getSendPokerLeftTime() + USER_OPEN_DELAY;
    after(wait, count == kFantasyCardCount ? views_.enterFantasy : views_.showPokerSendUser);
}

// The wait runs on the sprite itself, so a sprite removed before its turn (a seat reset, the seat's
// next deal) takes its flight with it.
void DealAnimator::flyAfter(engine::Sprite* sprite, int clientSeat, float delay) {
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create([this, sprite, clientSeat] { playSendPokerMoveAct(sprite, clientSeat); })));
}

void DealAnimator::createSendPoker(int clientSeat, int count) {
    if (count < 1) {
        return;
    }
    // A new deal replaces the sprites of the last one; after that the size of the list tells the
    // other methods which kind of deal this is: 3, 5 or 14.
    hidePokerSend(clientSeat);
    const int style = GameDeskModel::getInstance()->getDeskStyleId();
    for (int i = 0; i < count; ++i) {
        engine::Sprite* sprite = PokerUtil::createPokerSend(style, views_.owner, kPileScale);
        if (sprite == nullptr) {
            return;
        }
        views_.owner->addChild(sprite, kSpriteZOrder);
        // The tag is the card's index in the deal; playSendPokerMoveAct reads it to pick the
        // landing point.
        sprite->setTag(i);
        sprite->setVisible(false);
        pokerSends_[clientSeat].push_back(sprite);
    }
}

void DealAnimator::hidePokerSend(int clientSeat) {
    PokerUtil::cleanSprite(pokerSends_[clientSeat]);
}

void DealAnimator::resetSeat(int clientSeat) {
    views_.trays[clientSeat]->setVisible(false);
    hidePokerSend(clientSeat);
    PokerUtil::cleanSprite(submitPokerSends_[clientSeat]);
    submitPokers_[clientSeat].clear();
    // Outdates the landing steps already waiting for this seat: doShowSubmitResult compares its
    // copy of the number.
    ++seatResets_[clientSeat];
}

void DealAnimator::playSendPokerMoveAct(engine::Sprite* sprite, int clientSeat) {
    if (!MainGameManager::isFantasyVisible()) {
        AudioManager::getInstance()->playSound(TextureConstants::sound::SEND_POKER);
    }
    const int index = sprite->getTag();
    const int count = static_cast<int>(pokerSends_[clientSeat].size());
    const engine::Vec2 target = getSendPokerPoint(clientSeat, index);
    // Only a 14-card deal is turned at random; the others land straight.
    const float rotation = count == 14 ? static_cast<float>(random_.nextInt(360)) : 0;
    sprite->setRotation(0);
    // Starts at the last visible pile sprite, so the pile may shrink only afterwards.
    sprite->setPosition(views_.pile[leftSendPokerNum_ - 1]->getPosition() + engine::Vec2(3, 3));
    sprite->setVisible(true);
    const float move = Constants::SEND_POKER_MOVE_TIME;
    sprite->runAction(engine::MoveTo::create(move, target));
    sprite->runAction(engine::ScaleTo::create(move, getSendPokerScale(clientSeat)));
    if (rotation != 0) {
        sprite->runAction(engine::RotateTo::create(move, rotation));
    }
    --leftRealPokerNum_;
    resetLeftSendPoker();
}

engine::Vec2 DealAnimator::getSendPokerPoint(int clientSeat, int index) {
    if (clientSeat < 0 || clientSeat > 2) {
        return {};
    }
    const int count = static_cast<int>(pokerSends_[clientSeat].size());
    // The 14 cards land scattered about a point at half the board's width and a third of its
    // height: a draw of 15 hits it, a draw of 0 lands 15 short. Each call draws anew, so the same
    // index may give another point.
    if (count == 14) {
        const PokerSlotsNode* board = views_.boards[clientSeat];
        const engine::Size size = board->getContentSize() * board->getScale();
        const float rx = static_cast<float>(random_.nextInt(30));
        const float ry = static_cast<float>(random_.nextInt(30));
        return board->getPosition() + engine::Vec2(size.width / 2 - 15 + rx, size.height / 3 - 15 + ry);
    }
    if (clientSeat == kUserSeat && userAtBottom()) {
        if (count == 5) {
            // Spread around cell 18: index 0 lands 200 to the left, index 2 on it, index 4 200 to
            // the right.
            return cell(18) + engine::Vec2((index - 2) * 100.0f, 0);
        }
        return count == 3 ? cell(kFirstHandCell + index) : engine::Vec2();
    }
    return count == 3 || count == 5 ? views_.trays[clientSeat]->getPoint(index) : engine::Vec2();
}

float DealAnimator::getSendPokerScale(int clientSeat) const {
    if (clientSeat != kUserSeat) {
        return PokerNode::POKER_SCALE_S;
    }
    return userAtBottom() && pokerSends_[clientSeat].size() == 5 ? kFiveActScale : PokerNode::POKER_SCALE_B;
}

void DealAnimator::sendFantasyPoker(int count0, int count1, int count2, int firstSeat) {
    const int counts[3] = {count0, count1, count2};
    for (int seat = 0; seat < 3; ++seat) {
        createSendPoker(seat, counts[seat]);
    }
    float t = 0;
    const int most = std::max({count0, count1, count2});
    // Deals in rounds from firstSeat: counts of 3, 5 and 14 with firstSeat 1 go 1, 2, 0 for three
    // rounds, then 1, 2 for two, then 2 alone. A seat that has run out takes no gap, so the 22
    // flights are evenly spaced.
    for (int i = 0; i < most; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int seat = (firstSeat + k) % 3;
            if (i >= static_cast<int>(pokerSends_[seat].size())) {
                continue;
            }
            flyAfter(pokerSends_[seat][i], seat, t);
            t += Constants::SEND_POKER_FANTASY_SPACE_TIME;
        }
    }
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user != nullptr && user->isPlaying() && count2 == kFantasyCardCount) {
        after(t + USER_OPEN_DELAY, views_.enterFantasy);
    }
}

// The sprites of a deal put where they land, without a flight.
void DealAnimator::showPokerSendPlayer(int clientSeat, int count) {
    if (!isClientSeat(clientSeat)) {
        return;
    }
    SendPokerBgNode* tray = views_.trays[clientSeat];
    const bool onTray = count == kLaterDealCards || count == kFiveCards;
    if (onTray) {
        tray->setPokerNum(count);
    }
    tray->setVisible(onTray);
    // Comes before the loop, since scale, rotation and point all depend on the size of
    // pokerSends_.
    createSendPoker(clientSeat, count);
    const std::vector<engine::Sprite*>& sprites = pokerSends_[clientSeat];
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
        engine::Sprite* sprite = sprites[i];
        sprite->setScale(getSendPokerScale(clientSeat));
        sprite->setRotation(
            static_cast<int>(sprites.size()) == kFantasyCardCount ? static_cast<float>(random_.nextInt(360)) : 0);
        sprite->setPosition(getSendPokerPoint(clientSeat, i));
        sprite->setVisible(true);
    }
}

// Other seats' submits

void DealAnimator::showSubmitResult(int clientSeat) {
    if (clientSeat < 0 || clientSeat > 2) {
        return;
    }
    views_.trays[clientSeat]->setVisible(false);
    const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(clientSeat);
    submitPokers_[clientSeat] = player != nullptr ? player->getPokerSubmitted() : std::vector<Poker>();
    PokerUtil::cleanSprite(submitPokerSends_[clientSeat]);
    // The sprites move to a list of their own, so the seat's next deal, which clears pokerSends_,
    // does not remove them in flight.
    submitPokerSends_[clientSeat] = pokerSends_[clientSeat];
    pokerSends_[clientSeat].clear();
    const std::vector<engine::Sprite*>& sprites = submitPokerSends_[clientSeat];
    const std::vector<Poker>& cards = submitPokers_[clientSeat];
    const int spriteCount = static_cast<int>(sprites.size());
    // Fewer cards than sprites means a discard, and any sprite can play it. With 3 sprites, 2
    // cards and discarded = 1, sprite 0 flies to the first card's cell, sprite 1 slides away
    // fading and sprite 2 flies to the second card's cell.
    const bool discard = static_cast<int>(cards.size()) < spriteCount;
    const int discarded = spriteCount > 0 ? random_.nextInt(spriteCount) : 0;
    if (!MainGameManager::isFantasyVisible()) {
        AudioManager::getInstance()->playSound(TextureConstants::sound::SEND_POKER);
    }
    if (player != nullptr) {
        showAbondonPokerTest(clientSeat, player->getPlayerID());
    }
    const float flight = Constants::MOVE_POKER_TO_POS_TIME;
    size_t k = 0;
    for (int j = 0; j < spriteCount; ++j) {
        engine::Sprite* sprite = sprites[j];
        if (discard && j == discarded) {
            sprite->runAction(engine::MoveBy::create(flight, discardOffset(clientSeat)));
            sprite->runAction(engine::FadeOut::create(flight));
        } else if (k < cards.size()) {
            const PokerSlotsNode* board = views_.boards[clientSeat];
            const engine::Vec2 target = board->getPosition() + board->getRelativePos(cards[k].getPos());
            sprite->runAction(engine::EaseExponentialInOut::create(engine::MoveTo::create(flight, target)));
            ++k;
        }
    }
    // The cards of this submit, not of whichever came last: a seat's next round can arrive while
    // these are still in flight, and each round must land.
    after(flight, [this, clientSeat, landing = cards, resets = seatResets_[clientSeat]] {
        doShowSubmitResult(clientSeat, landing, resets);
    });
}

// The opponents' discard rows are filled but never shown.
void DealAnimator::showAbondonPokerTest(int clientSeat, int playerId) {
    if (clientSeat >= 0 && clientSeat < static_cast<int>(views_.discardRows.size())) {
        views_.discardRows[clientSeat]->showAbondonPoker(playerId);
    }
}

void DealAnimator::doShowSubmitResult(int clientSeat, std::vector<Poker> cards, int resets) {
    if (resets != seatResets_[clientSeat]) {
        return;
    }
    // Sprites out and board cards in within one step, so the cells are not seen empty between.
    PokerUtil::cleanSprite(submitPokerSends_[clientSeat]);
    views_.boards[clientSeat]->showPoker(cards, true, true, false);
}

// The five-card act. Its delayed steps find no five hand cards once the user's seat was reset.

void DealAnimator::showSendPokerActNode(int index) {
    if (index < 0 || index >= static_cast<int>(views_.acts.size()) || handSize() != kFiveCards) {
        return;
    }
    SendPokerActNode* act = views_.acts[index];
    act->show();
    act->setPosition(cell(kActMiddleCell) + engine::Vec2((index - 2) * kActLandStep, 0));
    const std::vector<engine::Sprite*>& sprites = pokerSends_[kUserSeat];
    if (index < static_cast<int>(sprites.size())) {
        sprites[index]->setVisible(false);
    }
}

void DealAnimator::startPlaySendPokerAct() {
    for (int i = 0; i < kFiveCards; ++i) {
        SendPokerActNode* act = views_.acts[i];
        act->playAct((*views_.hand)[i]->getPokerData());
        const engine::Vec2 raised = cell(kActMiddleCell) + engine::Vec2((i - 2) * kActRiseStep, 0);
        // Index 0 rises from 200 left of cell 18 to 240 left of it, then drops on cell 16.
        act->runAction(engine::Sequence::create(
            engine::MoveTo::create(Constants::FIVE_POKER_UP_TIME, raised),
            engine::MoveTo::create(Constants::FIVE_POKER_DOWN_TIME, cell(kFirstFiveHandCell + i))));
    }
    // All three waits start now, not one after another; FIVE_POKER_ACT_TIME has to cover the rise
    // and the drop, or the act cards vanish on the way.
    after(Constants::FIVE_POKER_UP_TIME, [this] { showSendPokerBg(); });
    after(Constants::FIVE_POKER_FLA_DELAY_TIME, [this] { playSendPokerAct(); });
    after(Constants::FIVE_POKER_ACT_TIME, [this] { playSendPokerActFinish(); });
}

void DealAnimator::showSendPokerBg() {
    if (handSize() == kFiveCards) {
        views_.trays[kUserSeat]->setVisible(true);
    }
}

void DealAnimator::playSendPokerAct() {
    if (handSize() != kFiveCards) {
        return;
    }
    views_.flash->setPosition(cell(kActMiddleCell));
    views_.flash->setVisible(true);
    views_.flash->getAnimation()->play(kDealFlashMovement);
}

void DealAnimator::playSendPokerActFinish() {
    if (handSize() != kFiveCards) {
        return;
    }
    // The act cards stand on the hand's cells, so they are hidden before the hand opens.
    hideSendPokerAct();
    views_.openFiveHand();
}

void DealAnimator::hideSendPokerAct() {
    // Only hidden: the same nodes serve the next five-card deal.
    for (SendPokerActNode* act : views_.acts) {
        act->setVisible(false);
    }
}
