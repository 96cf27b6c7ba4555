#include "gamedialog/SimplePokerNode.h"

#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr const char* kShadow = "image/en/poker/shadow.png";
constexpr const char* kBackground = "image/en/poker/poker_bg.png";
constexpr int kAce = 14;
constexpr int kTen = 10;

int storedRank(int rank)
{
    return rank == kAce ? 1 : rank;
}

} // namespace

const std::string SimplePokerNode::RED_BASE_STR = "image/en/poker/red_";
const std::string SimplePokerNode::BLACK_BASE_STR = "image/en/poker/black_";
const std::string SimplePokerNode::CHARACTER_BASE_STR = "image/en/poker/character_";
const std::string SimplePokerNode::TYPE_BASE_STR = "image/en/poker/type_";
const std::string SimplePokerNode::PNG_END = ".png";

SimplePokerNode::SimplePokerNode(int suit, int rank, bool shadow)
    : suit_(suit), rank_(storedRank(rank)), hasShadow_(shadow)
{
}

SimplePokerNode* SimplePokerNode::create(int suit, int rank, bool shadow)
{
    return engine::createWith(new SimplePokerNode(suit, rank, shadow),
                              [](SimplePokerNode& node) { return node.init(); });
}

bool SimplePokerNode::init()
{
    if (!Node::init()) {
        return false;
    }
    ResourceManager* pictures = ResourceManager::getInstance();
    shadow_ = pictures->createSprite(this, kShadow);
    background_ = pictures->createSprite(this, kBackground);
    number_ = partSprite(numberPicture());
    suitSprite_ = partSprite(suitPicture());
    if (shadow_ == nullptr || background_ == nullptr || number_ == nullptr || suitSprite_ == nullptr) {
        return false;
    }
    shadow_->setVisible(hasShadow_);
    addChild(shadow_);
    addChild(background_);
    addChild(number_);
    addChild(suitSprite_);
    setContentSize(background_->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layout();
    return true;
}

void SimplePokerNode::changePoker(int suit, int rank)
{
    suit_ = suit;
    rank_ = storedRank(rank);
    if (!knownSuit()) {
        return;
    }
    ResourceManager* pictures = ResourceManager::getInstance();
    if (engine::SpriteFrame* frame = pictures->createFrame(this, numberPicture())) {
        number_->setSpriteFrame(frame);
    }
    if (engine::SpriteFrame* frame = pictures->createFrame(this, suitPicture())) {
        suitSprite_->setSpriteFrame(frame);
    }
    layout();
}

std::string SimplePokerNode::getPokerTypeStr(int suit)
{
    switch (suit) {
    case 0:
        return "diamond";
    case 1:
        return "club";
    case 2:
        return "heart";
    case 3:
        return "spade";
    default:
        return "";
    }
}

// A suit out of range names no picture: the blank card shows alone.
engine::Sprite* SimplePokerNode::partSprite(const std::string& path)
{
    return path.empty() ? engine::Sprite::create() : ResourceManager::getInstance()->createSprite(this, path);
}

bool SimplePokerNode::knownSuit() const
{
    return suit_ >= 0 && suit_ <= 3;
}

std::string SimplePokerNode::numberPicture() const
{
    if (!knownSuit()) {
        return "";
    }
    const std::string& base = suit_ % 2 == 1 ? BLACK_BASE_STR : RED_BASE_STR;
    return base + VespraUtil::getNumStrInConstants(rank_) + PNG_END;
}

std::string SimplePokerNode::suitPicture() const
{
    if (!knownSuit()) {
        return "";
    }
    if (rank_ > kTen) {
        return CHARACTER_BASE_STR + VespraUtil::getNumStrInConstants(rank_) + "_" + getPokerTypeStr(suit_) + PNG_END;
    }
    return TYPE_BASE_STR + getPokerTypeStr(suit_) + PNG_END;
}

void SimplePokerNode::layout()
{
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(shadow_);
    LayoutUtil::layout(number_, 0, 1, background_, 0, 1, false);
    LayoutUtil::layout(suitSprite_, 1, 0, background_, 1, 0, false);
}
