/*
 * Builds a card from six stacked sprites and turns it over by squeezing its width to nothing and
 * widening it again. create() runs init(), which makes and places the sprites; after that
 * setPokerInfo() and setBack() swap the pictures on them and align them anew. showFlipAnimation()
 * starts the per-frame update(), which takes flipPhase_ from back to cover to idle and changes the
 * visible side halfway. The PokerUtil helpers at the end put such nodes on a parent and take them
 * off again.
 */
#include "gamescene/PokerNode.h"

#include <cmath>

#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/VespraUtil.h"

namespace poker = TextureConstants::image::en::poker;

const std::string PokerNode::RED_BASE_STR = "image/en/poker/red_";
const std::string PokerNode::BLACK_BASE_STR = "image/en/poker/black_";
const std::string PokerNode::BACK_BASE_STR = "image/en/poker/back_";
const std::string PokerNode::CHARACTER_BASE_STR = "image/en/poker/character_";
const std::string PokerNode::TYPE_BASE_STR = "image/en/poker/type_";
const std::string PokerNode::PNG_END = ".png";

namespace {

// A flip runs PHASE_BACK, PHASE_COVER, PHASE_IDLE, so the numbers do not follow the order in time.
constexpr int PHASE_IDLE = 0;
constexpr int PHASE_COVER = 1; // second half: face showing, widening
constexpr int PHASE_BACK = 2;  // first half: back showing, narrowing
constexpr int ACE = 14;

std::string rankPicture(const Poker& card) {
    const int type = card.getType();
    const bool black = type == SUIT_CLUB || type == SUIT_SPADE;
    // The ace counts as 14 but its picture is numbered 1.
    const int shown = card.getNum() == ACE ? 1 : card.getNum();
    return (black ? PokerNode::BLACK_BASE_STR : PokerNode::RED_BASE_STR) + VespraUtil::getNumStrInConstants(shown) +
           PokerNode::PNG_END;
}

std::string suitPicture(const Poker& card) {
    const int num = card.getNum();
    const std::string suit = PokerNode::getPokerTypeStr(card.getType());
    // A jack of clubs gives character_, the string for 11, then _club.png; a five of hearts gives
    // type_heart.png. The ace, being 14, falls outside the range and gets the plain suit symbol.
    if (num >= 11 && num <= 13) {
        return PokerNode::CHARACTER_BASE_STR + VespraUtil::getNumStrInConstants(num) + "_" + suit + PokerNode::PNG_END;
    }
    return PokerNode::TYPE_BASE_STR + suit + PokerNode::PNG_END;
}

} // namespace

// Suit and rank agree with RED_02 and TYPE_HEART, which inititems() loads, so card_ matches the
// face before the first setPokerInfo().
PokerNode::PokerNode() : card_(SUIT_HEART, 2, -1) {}

PokerNode* PokerNode::create() {
    return engine::createWith(new PokerNode(), [](PokerNode& node) { return node.init(); });
}

std::string PokerNode::getPokerTypeStr(int type) {
    switch (type) {
    case SUIT_DIAMOND:
        return "diamond";
    case SUIT_CLUB:
        return "club";
    case SUIT_HEART:
        return "heart";
    case SUIT_SPADE:
        return "spade";
    default:
        return "";
    }
}

bool PokerNode::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    inititems();
    // inititems() reports failure only by leaving a sprite null. layout() and the setters use the
    // sprites unchecked, so creation has to fail here.
    if (!background_ || !shadow_ || !rank_ || !suit_ || !back_ || !highlight_) {
        return false;
    }
    layout();
    return true;
}

void PokerNode::inititems() {
    ResourceManager* resources = ResourceManager::getInstance();
    shadow_ = resources->createSprite(this, poker::SHADOW);
    background_ = resources->createSprite(this, poker::POKER_BG);
    rank_ = resources->createSprite(this, poker::RED_02);
    suit_ = resources->createSprite(this, poker::TYPE_HEART);
    back_ = resources->createSprite(this, poker::BACK_01);
    highlight_ = resources->createSprite(this, TextureConstants::image::en::gamescene::OPERABLE);
    // Siblings draw in the order they are added, so the back covers rank and suit, and the
    // highlight lies on top.
    for (engine::Sprite* sprite : {shadow_, background_, rank_, suit_, back_, highlight_}) {
        if (sprite == nullptr) {
            return;
        }
        addChild(sprite);
    }
    highlight_->setVisible(false);
}

void PokerNode::layout() {
    setContentSize(background_->getContentSize());
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(shadow_);
    LayoutUtil::layoutParentCenter(back_);
    LayoutUtil::layoutParentCenter(highlight_);
    LayoutUtil::layout(rank_, 0, 1, background_, 0, 1, false);
    LayoutUtil::layout(suit_, 1, 0, background_, 1, 0, false);
}

void PokerNode::setPicture(engine::Sprite* sprite, const std::string& path) {
    // A card without pictures (suit or rank out of range) keeps the ones it has.
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
        sprite->setSpriteFrame(frame);
    }
}

void PokerNode::setPokerInfo(Poker card) {
    card_ = card;
    setPicture(rank_, rankPicture(card_));
    setPicture(suit_, suitPicture(card_));
    // The new pictures can differ in size from the old ones, so they are put back into their
    // corners.
    layout();
}

void PokerNode::setBack(int style) {
    setPicture(back_, BACK_BASE_STR + VespraUtil::getNumStrInConstants(style) + PNG_END);
    LayoutUtil::layoutParentCenter(back_);
}

void PokerNode::setPokerScale(float scale) {
    // flip() works from baseScale_; a scale set only with setScale() would be lost at the next
    // flip.
    baseScale_ = scale;
    setScale(scale);
}

void PokerNode::setOperable(bool on) {
    highlight_->setVisible(on);
}

// The blank card stays visible under either side. faceShown_ has to change together with the
// sprites, because isInHand() reports it.
void PokerNode::showPokerHand() {
    rank_->setVisible(true);
    suit_->setVisible(true);
    back_->setVisible(false);
    faceShown_ = true;
}

void PokerNode::showPokerBack() {
    back_->setVisible(true);
    rank_->setVisible(false);
    suit_->setVisible(false);
    faceShown_ = false;
}

void PokerNode::setFlipTime(float seconds) {
    // Half a turn in degrees over the time: 0.5 seconds gives 360 degrees a second, and the
    // default of 300 takes 0.6 seconds. seconds must be above 0.
    flipSpeed_ = 180.0f / seconds;
}

void PokerNode::showFlipAnimation() {
    flipPhase_ = PHASE_BACK;
    // A flip already under way starts over from full width.
    flipAngle_ = 0;
    scheduleUpdate();
    if (!MainGameManager::isFantasyVisible()) {
        AudioManager::getInstance()->playSound(TextureConstants::sound::POKER_FLIP);
    }
}

// Jumps to the end state, face up at full width, wherever the flip had got to.
void PokerNode::stopFlipAnimation() {
    unscheduleUpdate();
    showPokerHand();
    flipPhase_ = PHASE_IDLE;
    setScaleX(baseScale_);
}

void PokerNode::update(float dt) {
    // The back step goes first so that the frame reaching the middle runs straight on into the
    // second half. With 6 degrees a frame, 90 steps to 96, is cut to 90, and the cover step then
    // makes it 96.
    updateFlipBackAnimation(dt);
    updateFlipCoverAnimation(dt);
}

void PokerNode::updateFlipBackAnimation(float dt) {
    if (flipPhase_ != PHASE_BACK) {
        return;
    }
    flipAngle_ += flipSpeed_ * dt;
    // At 90 degrees the card has no width, so the sides change places unseen.
    if (flipAngle_ > 90) {
        flipAngle_ = 90;
        showPokerHand();
        flipPhase_ = PHASE_COVER;
    }
    flip(flipAngle_);
}

void PokerNode::updateFlipCoverAnimation(float dt) {
    if (flipPhase_ != PHASE_COVER) {
        return;
    }
    flipAngle_ += flipSpeed_ * dt;
    if (flipAngle_ > 180) {
        flipAngle_ = 180;
        // The update stays scheduled, but in PHASE_IDLE both steps return at once.
        flipPhase_ = PHASE_IDLE;
    }
    flip(flipAngle_);
}

void PokerNode::flip(float angle) {
    // At 60 degrees the width is half of baseScale_. At 120 the cosine is -0.5, and fabs() keeps
    // the face from being drawn mirrored.
    setScaleX(std::fabs(std::cos(angle * M_PI / 180)) * baseScale_);
}

// PokerUtil's card-node helpers make and clean up these nodes, so they build with them.

PokerNode* PokerUtil::createPoker(engine::Node* parent, Poker& poker, bool visible, bool faceUp, float scale) {
    const int style = GameDeskModel::getInstance()->getDeskStyleId();
    PokerNode* node = PokerNode::create();
    if (node == nullptr) {
        return nullptr;
    }
    node->setBack(style);
    node->setPokerInfo(poker);
    node->setPokerScale(scale);
    if (faceUp) {
        node->showPokerHand();
    } else {
        node->showPokerBack();
    }
    parent->addChild(node);
    node->setVisible(visible);
    return node;
}

void PokerUtil::createPoker(engine::Node* parent, std::vector<PokerNode*>& nodes, std::vector<Poker>& pokers,
                            bool visible, bool faceUp, float scale) {
    // This drops the pointers only; nodes still on a parent stay there, so cleanPokerNode() must
    // come first if they should go.
    nodes.clear();
    for (Poker& poker : pokers) {
        if (PokerNode* node = createPoker(parent, poker, visible, faceUp, scale)) {
            // A card whose node could not be made is skipped, so indexes in nodes and pokers need
            // not agree.
            nodes.push_back(node);
        }
    }
}

// Returns a loose card back, or null on failure; the caller still has to add it to a parent.
engine::Sprite* PokerUtil::createPokerSend(int style, engine::Node* owner, float scale) {
    const std::string path = PokerNode::BACK_BASE_STR + VespraUtil::getNumStrInConstants(style) + PokerNode::PNG_END;
    engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(owner, path);
    if (sprite != nullptr) {
        sprite->setScale(scale);
    }
    return sprite;
}

void PokerUtil::cleanPokerNode(PokerNode*& node) {
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
    // Removal can destroy the node, so the caller's pointer is cleared through the reference.
    node = nullptr;
}

void PokerUtil::cleanPokerNode(std::vector<PokerNode*>& nodes) {
    for (PokerNode*& node : nodes) {
        cleanPokerNode(node);
    }
    nodes.clear();
}

// The pointer comes by value and cannot be cleared here; the caller must not use its own copy
// afterwards.
void PokerUtil::cleanSprite(engine::Sprite* sprite) {
    if (sprite == nullptr) {
        return;
    }
    sprite->stopAllActions();
    sprite->setVisible(false);
    sprite->removeFromParentAndCleanup(true);
}

void PokerUtil::cleanSprite(std::vector<engine::Sprite*>& sprites) {
    for (engine::Sprite* sprite : sprites) {
        cleanSprite(sprite);
    }
    sprites.clear();
}
