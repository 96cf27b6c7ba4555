/*
 * Draws a small board from a list of cards, with a frame and a card node for each cell. init sizes
 * the node as a grid of five by three and builds all the cells up front, so changePoker only has
 * to redraw and show nodes that exist. cellCentre turns an index into a place in that grid.
 */
#include "hall/BestHandNode.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Sprite.h"
#include "gamedialog/SimplePokerNode.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/PokerUtil.h"

namespace {

constexpr int COLUMNS = 5;
constexpr int ROWS = 3;
// A cell without a card still gets a hidden node with this face, so that node i is always cell i
// and changePoker can fill it later.
constexpr int PLACEHOLDER_SUIT = SUIT_HEART;
constexpr int PLACEHOLDER_RANK = 2;

// As a string once: each of a board's cells asks for it.
const std::string& framePicture()
{
    static const std::string path = TextureConstants::image::en::gamescene::POKER_FRAME_SMALL;
    return path;
}

} // namespace

BestHandNode::BestHandNode(std::vector<Poker> pokers, int topOffset, float scale, float gap)
    : pokers_(std::move(pokers)), topOffset_(topOffset), scale_(scale), gap_(gap)
{
}

BestHandNode* BestHandNode::create(const std::vector<Poker>& pokers, int topOffset, float scale, float gap)
{
    return engine::createWith(new BestHandNode(pokers, topOffset, scale, gap),
                              [](BestHandNode& node) { return node.init(); });
}

bool BestHandNode::init()
{
    if (!Node::init()) {
        return false;
    }
    // Gaps lie only between cells, four across and two down: a gap of 4 adds 16 to the width and 8
    // to the height.
    setContentSize(engine::Size(scale_ * CELL_WIDTH * COLUMNS + gap_ * (COLUMNS - 1),
                                scale_ * CELL_HEIGHT * ROWS + gap_ * (ROWS - 1)));
    frames_.reserve(CELL_COUNT);
    pokerNodes_.reserve(CELL_COUNT);
    for (int i = 0; i < CELL_COUNT; ++i) {
        if (!initCell(i)) {
            return false;
        }
    }
    return true;
}

bool BestHandNode::initCell(int index)
{
    engine::Sprite* frame = ResourceManager::getInstance()->createSprite(this, framePicture());
    const bool hasCard = index < static_cast<int>(pokers_.size());
    const int suit = hasCard ? pokers_[index].getType() : PLACEHOLDER_SUIT;
    const int rank = hasCard ? pokers_[index].getNum() : PLACEHOLDER_RANK;
    SimplePokerNode* card = SimplePokerNode::create(suit, rank, true);
    if (frame == nullptr || card == nullptr) {
        return false;
    }
    frame->setScale(2 * scale_);
    card->setScale(scale_);
    card->setVisible(hasCard);
    frame->setPosition(cellCentre(index));
    card->setPosition(cellCentre(index));
    // Added before the card, so the card is drawn over its frame.
    addChild(frame);
    addChild(card);
    frames_.push_back(frame);
    pokerNodes_.push_back(card);
    return true;
}

engine::Vec2 BestHandNode::cellCentre(int index) const
{
    const int row = PokerUtil::transformRow(index);
    int column = PokerUtil::transformCol(index);
    // The top row has three cells, so an offset of 1 moves them from columns 0-2 to columns 1-3 of
    // the five.
    if (row == 0) {
        column += topOffset_;
    }
    const float width = CELL_WIDTH * scale_;
    const float height = CELL_HEIGHT * scale_;
    // Rows count from the top but y grows upwards, so row 0 is lifted by two cells and two gaps
    // and row 2 by none. Half a cell then leads from the corner to the centre.
    return engine::Vec2((width + gap_) * column + width / 2, (height + gap_) * (ROWS - 1 - row) + height / 2);
}

void BestHandNode::changePoker(const std::vector<Poker>& pokers)
{
    pokers_ = pokers;
    // Cards past the thirteenth are not drawn. For a shorter list, call hidePokers first if the
    // old cards beyond it should go.
    const size_t count = std::min(pokers_.size(), pokerNodes_.size());
    for (size_t i = 0; i < count; ++i) {
        pokerNodes_[i]->changePoker(pokers_[i].getType(), pokers_[i].getNum());
        pokerNodes_[i]->setVisible(true);
    }
}

void BestHandNode::hidePokers()
{
    for (SimplePokerNode* card : pokerNodes_) {
        card->setVisible(false);
    }
}

engine::Size BestHandNode::getPokerContentSize() const
{
    return engine::Size(CELL_WIDTH * scale_, CELL_HEIGHT * scale_);
}
