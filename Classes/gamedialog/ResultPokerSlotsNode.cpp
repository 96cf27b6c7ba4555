/*
 * Builds one seat's result panel and fills it from a player's result. create leads to init, which
 * makes the children, hides what depends on a result and places everything; setData later writes
 * into those same children and places them again, so one panel can show several results in turn.
 * The two sizes share this code and differ only through the kLarge and kSmall tables picked by
 * large(), so size_ must be stored before initItems or a layout method runs. Most parts are placed
 * relative to the panel or the mini board, which therefore have to be placed first.
 */
#include "gamedialog/ResultPokerSlotsNode.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "common/HeadIconNode.h"
#include "common/IconCharMapLabelNode.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeNode.h"
#include "hall/BestHandNode.h"
#include "model/PlayerResultData.h"
#include "resources/Constants.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace account = TextureConstants::image::en::gamescene::account;

namespace {

// The sizes and scales of one panel form.
struct Form {
    engine::Size panel;
    float cardScale;
    // Space between neighbouring cards. The board is created with it and layout adds it to the
    // card height for each row step, so both must use the same value.
    float gap;
    float typeScale;
    float foulIconScale;
    float scoopScale;
    float totalScale;
    float headSize;
    float nameWidth;
};

// The values are matched to the fields of Form by position, so a field added in the middle shifts
// the meaning of every number after it.
const Form kLarge{{320, 308}, 0.6f, 3, 0.73f, 0.65f, 1, 1, 60.8f, 100};
const Form kSmall{{266, 266}, 0.5f, 2, 0.61f, 0.6f, 0.8f, 0.8f, 44, 80};
constexpr float kMarkScale = 0.85f;
constexpr float kBannerScale = 0.7f;
constexpr float kDealerScale = 0.8f;
constexpr float kMarkRise = 40;
const engine::Rect kPanelInsets(10, 10, 14, 14);

// The mini board's placeholder: thirteen twos of clubs, hidden until a hand is shown.
std::vector<Poker> placeholders()
{
    std::vector<Poker> cards;
    for (int cell = 0; cell < BestHandNode::CELL_COUNT; ++cell) {
        cards.emplace_back(SUIT_CLUB, 2, cell);
    }
    return cards;
}

IconCharMapLabelNode* total(const char* icon)
{
    return IconCharMapLabelNode::create(icon, account::CHIPS_NUM_POINT, account::CHIPS_NUM, 18, 22, 0, 1, '0', 0, 1);
}

// Changes the sprite only when a frame comes back; otherwise it keeps the picture it already had.
void setPicture(engine::Node* owner, engine::Sprite* sprite, const std::string& path)
{
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(owner, path)) {
        sprite->setSpriteFrame(frame);
    }
}

// Gives 0 for an index past the end, so a short list reads as having no value there: with two
// entries, index 2 yields 0. The index must not be negative.
int at(const std::vector<int>& values, int index)
{
    return index < static_cast<int>(values.size()) ? values[size_t(index)] : 0;
}

} // namespace

ResultPokerSlotsNode* ResultPokerSlotsNode::create(int topOffset, int size)
{
    return engine::createWith(new ResultPokerSlotsNode(),
                              [&](ResultPokerSlotsNode& node) { return node.init(topOffset, size); });
}

// Together with getRightSeat this gives seats 0 to 2 both of their opponents: seat 1 has 0 on the
// left and 2 on the right. It is a fixed table and not a rotation, since seats 1 and 2 both have 0
// on the left. Any other seat comes back unchanged.
int ResultPokerSlotsNode::getLeftSeat(int seat)
{
    switch (seat) {
    case 0: return 2;
    case 1: return 0;
    case 2: return 0;
    default: return seat;
    }
}

int ResultPokerSlotsNode::getRightSeat(int seat)
{
    switch (seat) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 1;
    default: return seat;
    }
}

bool ResultPokerSlotsNode::init(int topOffset, int size)
{
    if (!Node::init()) {
        return false;
    }
    topOffset_ = topOffset;
    size_ = size;
    if (!initItems()) {
        return false;
    }
    // The node takes the panel's size before layout runs, because layout centres the panel inside
    // this node.
    setContentSize(panel_->getContentSize());
    showWithData(false);
    layout();
    return true;
}

// Creates every child first, checks them all in one loop and only then scales them, so no child is
// used before it is known to exist. The order of the parts list is the order in which the children
// are added, with the panel first and the board second.
bool ResultPokerSlotsNode::initItems()
{
    const Form& form = large() ? kLarge : kSmall;
    ResourceManager* resources = ResourceManager::getInstance();
    panel_ = VespraUtil::createScale9Sprite(account::DETAIL_BG_S, form.panel.width, form.panel.height, kPanelInsets);
    bestHand_ = BestHandNode::create(placeholders(), topOffset_, form.cardScale, form.gap);
    std::vector<engine::Node*> parts = {panel_, bestHand_};
    for (PokerTypeNode*& type : pokerTypes_) {
        type = PokerTypeNode::create();
        parts.push_back(type);
    }
    for (auto& column : rowMarks_) {
        for (engine::Sprite*& mark : column) {
            // The tie picture is just a starting frame, kept hidden until showColumn asks for the
            // one that fits the score.
            mark = resources->createSprite(this, account::ROW_TIE_0);
            parts.push_back(mark);
        }
    }
    foulIcon_ = resources->createSprite(this, account::FOUL_ICON);
    foulBanner_ = resources->createSprite(this, account::FOUL);
    for (engine::Sprite*& scoop : scoops_) {
        scoop = resources->createSprite(this, account::SCOOPED_3);
        parts.push_back(scoop);
    }
    chips_ = total(account::DETAIL_CHIPS);
    score_ = total(account::DETAIL_SCORE);
    headIcon_ = HeadIconNode::create(form.headSize);
    nameLabel_ = VespraUtil::createLabel(
        LabelData("", Constants::DEFAULT_FONT, 18, engine::Size(0, -1), 0x000000, 0xFFFFFF));
    dealer_ = resources->createSprite(this, TextureConstants::image::en::gamescene::DEALER);
    parts.insert(parts.end(), {foulIcon_, foulBanner_, chips_, score_, headIcon_, nameLabel_, dealer_});
    for (engine::Node* part : parts) {
        // One missing child fails the whole node, which is why the other methods use these members
        // without null checks.
        if (part == nullptr) {
            return false;
        }
        addChild(part);
    }
    for (PokerTypeNode* type : pokerTypes_) {
        type->setScale(form.typeScale);
    }
    for (auto& column : rowMarks_) {
        for (engine::Sprite* mark : column) {
            mark->setScale(kMarkScale);
        }
    }
    foulIcon_->setScale(form.foulIconScale);
    foulBanner_->setScale(kBannerScale);
    for (engine::Sprite* scoop : scoops_) {
        scoop->setScale(form.scoopScale);
    }
    chips_->setScale(form.totalScale);
    score_->setScale(form.totalScale);
    dealer_->setScale(kDealerScale);
    return true;
}

// The order follows the dependencies: the board hangs from the panel, the royalty labels and the
// avatar from the board, the name and the dealer mark from the avatar. Moving a part above the one
// it refers to would place it by an outdated position.
void ResultPokerSlotsNode::layout()
{
    const Form& form = large() ? kLarge : kSmall;
    const engine::Size cell = bestHand_->getPokerContentSize();
    const float w = cell.width;
    const float h = cell.height;
    const float g = form.gap;
    LayoutUtil::layoutParentCenter(panel_);
    LayoutUtil::layout(bestHand_, 0.5f, 1, panel_, 0.5f, 1, false, 0, -10);

    // Heights count up from the bottom of the board in steps of h + g, so the bottom label is at
    // 0, the middle one at h + g and the top one at 2h + 2g.
    LayoutUtil::layout(pokerTypes_[2], 0, 0, bestHand_, 0, 0, false, 0, 0);
    LayoutUtil::layout(pokerTypes_[1], 0, 0, bestHand_, 0, 0, false, 0, h + g);
    // With an offset of 2 the top label skips two columns and their gaps: for w = 40 and g = 3 it
    // starts at 86. Any other offset leaves it at the board's left edge.
    const float topX = topOffset_ == 2 ? 2 * w + 2 * g : 0;
    LayoutUtil::layout(pokerTypes_[0], 0, 0, bestHand_, 0, 0, false, topX, 2 * h + 2 * g);

    // The avatar fills the empty corner of the top row.
    if (topOffset_ == 2) {
        LayoutUtil::layout(headIcon_, 0.5f, 0, bestHand_, 0, 0, false, w, 2 * h + 2 * g + 3);
    } else {
        LayoutUtil::layout(headIcon_, 0.5f, 0, bestHand_, 1, 0, false, -w, 2 * h + 2 * g + 3);
    }
    LayoutUtil::layoutTop(nameLabel_, headIcon_);
    LayoutUtil::layout(dealer_, 0.5f, 0, headIcon_, 1, 0, false, 0, -2);

    layoutMarks();
    LayoutUtil::layoutCenter(foulIcon_, bestHand_);
    LayoutUtil::layoutCenter(foulBanner_, bestHand_);
    LayoutUtil::layout(chips_, 0, 0, panel_, 0, 0, false, 10, 10);
    LayoutUtil::layout(score_, 1, 0, panel_, 1, 0, false, -10, 10);
}

void ResultPokerSlotsNode::layoutMarks()
{
    const Form& form = large() ? kLarge : kSmall;
    const engine::Size cell = bestHand_->getPokerContentSize();
    const float h = cell.height;
    const float g = form.gap;
    // Each height is the middle of a card row, half a card plus one step of h + g for every row
    // below it. The rise is added because marks are measured from the panel's bottom edge and not
    // the board's. With h = 60 and g = 3 the rows come to 196, 133 and 70.
    const float heights[ROW_COUNT] = {5 * h / 2 + 2 * g + kMarkRise, 3 * h / 2 + g + kMarkRise, h / 2 + kMarkRise};
    for (int row = 0; row < ROW_COUNT; ++row) {
        // The left marks put their right edge on the panel's left edge and the right marks mirror
        // this, so both columns stand outside the panel.
        LayoutUtil::layout(rowMarks_[SIDE_LEFT][size_t(row)], 1, 0.5f, panel_, 0, 0, false, 0, heights[row]);
        LayoutUtil::layout(rowMarks_[SIDE_RIGHT][size_t(row)], 0, 0.5f, panel_, 1, 0, false, 0, heights[row]);
    }
    // A large panel uses both of these offsets. A small one moves a single scoop further inward:
    // the left to x 50 when topOffset_ is 2, otherwise the right to x -50.
    engine::Vec2 left(20, 5);
    engine::Vec2 right(-10, 10);
    if (!large() && topOffset_ == 2) {
        left = engine::Vec2(50, 10);
    } else if (!large()) {
        right = engine::Vec2(-50, 5);
    }
    LayoutUtil::layout(scoops_[SIDE_LEFT], 1, 0, bestHand_, 0, 0.5f, false, left.x, left.y);
    LayoutUtil::layout(scoops_[SIDE_RIGHT], 0, 0, bestHand_, 1, 0.5f, false, right.x, right.y);
}

// Shows the result from the view of the entry's own seat. A null entry leaves the panel as it was
// instead of clearing it.
void ResultPokerSlotsNode::setData(const PlayerResultData* entry, bool dealer)
{
    if (entry == nullptr) {
        return;
    }
    bestHand_->changePoker(entry->getPoker());
    const GameResultData result = entry->getGameResult();
    const std::vector<int> types = result.getPokerType();
    const std::vector<int> royalties = result.getTypeScore();
    const int seat = entry->getSeat();
    // The loop below reaches only the sides that have a comparison, so a scoop from the previous
    // result would stay visible without this reset.
    for (engine::Sprite* scoop : scoops_) {
        scoop->setVisible(false);
    }
    for (const SingleCompareResuleData& compare : result.getSingleCompareResule()) {
        int side = -1;
        // For seat 1, a comparison with seat 0 fills the left column and one with seat 2 the
        // right; comparisons with other seats are skipped.
        if (compare.getCompareSeat() == getLeftSeat(seat)) {
            side = SIDE_LEFT;
        } else if (compare.getCompareSeat() == getRightSeat(seat)) {
            side = SIDE_RIGHT;
        } else {
            continue;
        }
        showColumn(side, {compare.getTopScore(), compare.getMiddleScore(), compare.getBottomScore()});
        engine::Sprite* scoop = scoops_[size_t(side)];
        scoop->setVisible(compare.getAllWinScore() != 0);
        const std::string picture = PokerSlotsNode::getScoopImgStr(compare.getAllWinScore());
        if (!picture.empty()) {
            setPicture(this, scoop, picture);
        }
    }
    const bool foul = result.getIsFoul();
    for (int row = 0; row < ROW_COUNT; ++row) {
        // A label is written only for a royalty above 0 and is hidden otherwise, so its old
        // content does not show. Royalties of 0, 2 and 5 show the middle and bottom labels, but a
        // foul hides all three.
        const int royalty = at(royalties, row);
        if (royalty > 0) {
            pokerTypes_[size_t(row)]->setPokerType(at(types, row), royalty);
        }
        pokerTypes_[size_t(row)]->setVisible(royalty > 0 && !foul);
    }
    showWithData(true);
    foulIcon_->setVisible(foul);
    foulBanner_->setVisible(foul);
    VespraUtil::limitName(nameLabel_, entry->getName(), large() ? kLarge.nameWidth : kSmall.nameWidth);
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), entry->getIcon(), entry->getFacebookID(), 0);
    dealer_->setVisible(dealer);
    chips_->setChipNum(result.getCoinNum());
    score_->setChipNum(result.getScore());
    // Runs after all changes because new texts and pictures can alter the sizes that the placement
    // depends on.
    layout();
}

// The scores must come in the order top, middle, bottom to match rowMarks_. A mark is shown
// whatever its score, so a tied row gets one too.
void ResultPokerSlotsNode::showColumn(int side, const std::array<int, ROW_COUNT>& scores)
{
    for (int row = 0; row < ROW_COUNT; ++row) {
        engine::Sprite* mark = rowMarks_[size_t(side)][size_t(row)];
        setPicture(this, mark, PokerSlotsNode::getRowWinImgStr(scores[size_t(row)]));
        mark->setVisible(true);
    }
}

// The two directions are not mirror images: true leaves the marks, royalties, scoops, foul and
// dealer alone, because setData decides on each of them from the result.
void ResultPokerSlotsNode::showWithData(bool withData)
{
    // The element type is written out because the pointers have different classes and a bare
    // braced list would give the compiler no common type.
    for (engine::Node* part : std::initializer_list<engine::Node*>{nameLabel_, headIcon_, chips_, score_}) {
        part->setVisible(withData);
    }
    if (withData) {
        return;
    }
    bestHand_->hidePokers();
    for (engine::Node* part : std::initializer_list<engine::Node*>{dealer_, foulIcon_, foulBanner_}) {
        part->setVisible(false);
    }
    for (engine::Sprite* scoop : scoops_) {
        scoop->setVisible(false);
    }
    for (PokerTypeNode* type : pokerTypes_) {
        type->setVisible(false);
    }
    for (auto& column : rowMarks_) {
        for (engine::Sprite* mark : column) {
            mark->setVisible(false);
        }
    }
}
