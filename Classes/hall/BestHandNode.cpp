#include "hall/BestHandNode.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "gamedialog/SimplePokerNode.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/PokerUtil.h"

namespace {

constexpr float kCardWidth = 94;
constexpr float kCardHeight = 138;
constexpr int kColumns = 5;
constexpr int kRows = 3;
// Cells past the list hold this card, hidden.
constexpr int kPlaceholderSuit = SUIT_HEART;
constexpr int kPlaceholderRank = 2;

} // namespace

BestHandNode::BestHandNode(std::vector<Poker> cards, int topOffset, float scale, float gap)
    : cards_(std::move(cards)), topOffset_(topOffset), scale_(scale), gap_(gap)
{
}

BestHandNode* BestHandNode::create(const std::vector<Poker>& cards, int topOffset, float scale, float gap)
{
    return engine::createWith(new BestHandNode(cards, topOffset, scale, gap),
                              [](BestHandNode& node) { return node.init(); });
}

bool BestHandNode::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(engine::Size(scale_ * kCardWidth * kColumns + gap_ * (kColumns - 1),
                                scale_ * kCardHeight * kRows + gap_ * (kRows - 1)));
    frames_.reserve(CELL_COUNT);
    pokers_.reserve(CELL_COUNT);
    for (int i = 0; i < CELL_COUNT; ++i) {
        const bool held = i < static_cast<int>(cards_.size());
        engine::Sprite* frame = ResourceManager::getInstance()->createSprite(
            this, TextureConstants::image::en::gamescene::POKER_FRAME_SMALL);
        SimplePokerNode* card = held ? SimplePokerNode::create(cards_[i].getType(), cards_[i].getNum(), true)
                                     : SimplePokerNode::create(kPlaceholderSuit, kPlaceholderRank, true);
        if (frame == nullptr || card == nullptr) {
            return false;
        }
        frame->setScale(2 * scale_);
        card->setScale(scale_);
        card->setVisible(held);
        frame->setPosition(cellCentre(i));
        card->setPosition(cellCentre(i));
        addChild(frame, 0);
        addChild(card, 1);
        frames_.push_back(frame);
        pokers_.push_back(card);
    }
    return true;
}

engine::Vec2 BestHandNode::cellCentre(int index) const
{
    const int row = PokerUtil::transformRow(index);
    const int column = PokerUtil::transformCol(index) + (row == 0 ? topOffset_ : 0);
    const engine::Size cell = getPokerContentSize();
    return engine::Vec2((cell.width + gap_) * column + cell.width / 2,
                        (cell.height + gap_) * (kRows - 1 - row) + cell.height / 2);
}

void BestHandNode::changePoker(const std::vector<Poker>& cards)
{
    cards_ = cards;
    const size_t shown = std::min(cards_.size(), pokers_.size());
    for (size_t i = 0; i < shown; ++i) {
        pokers_[i]->changePoker(cards_[i].getType(), cards_[i].getNum());
        pokers_[i]->setVisible(true);
    }
}

void BestHandNode::hidePokers()
{
    for (SimplePokerNode* card : pokers_) {
        card->setVisible(false);
    }
}

engine::Size BestHandNode::getPokerContentSize() const
{
    return engine::Size(kCardWidth * scale_, kCardHeight * scale_);
}
