/*
 * Draws a table of hands and the points they earn. init() works out the height and scale first,
 * then runs the steps for background, column lines, headings, numbers, cards and type pictures,
 * stopping at the first that fails. The steps share rowY() for the vertical position, so a number,
 * its cards and its picture meet on one line. Horizontal positions are fixed numbers repeated
 * between steps, so moving a column means changing its heading, numbers and cards together.
 */
#include "rules/RoyaltiesNode.h"

#include <string>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "gamedialog/SimplePokerNode.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace dialog = TextureConstants::image::en::gamescene::dialog;

constexpr float kPageWidth = 1002;
constexpr float kPageInset = 99;
constexpr float kDesignHeight = 515;
// Header and body together make up the design height: 35 + 480 = 515.
constexpr float kHeaderHeight = 35;
constexpr float kBodyHeight = 480;
constexpr float kHeaderPiece = 34;
constexpr float kBodyPiece = 42;
// One eleventh of the body height, 480 / 11. The first row's centre at 57 is the header's 35 plus
// about half a pitch.
constexpr float kRowPitch = 43.636f;
constexpr float kFirstRowY = 57;
constexpr float kHeadingY = 17;
constexpr int kHeadingColor = 0x6F3400;
constexpr float kCardScale = 0.28f;
constexpr float kNumberScale = 0.8f;
// These codes must agree with the suits in CardTypeNode::exampleHands(), since both kinds of card
// go through addCard().
constexpr int kSpade = 3;
constexpr int kHeart = 2;
constexpr int kClub = 1;

} // namespace

RoyaltiesNode* RoyaltiesNode::create()
{
    return engine::createWith(new RoyaltiesNode(), [](RoyaltiesNode& node) { return node.init(); });
}

// Negative because offsets are measured down from the top edge. With scale_ at 1, row 3 gives -(57
// + 130.908), about -187.9. init() has to set scale_ before anything is placed with this.
float RoyaltiesNode::rowY(int row) const
{
    return -(kFirstRowY + kRowPitch * float(row)) * scale_;
}

bool RoyaltiesNode::init()
{
    if (!Node::init()) {
        return false;
    }
    height_ = Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset;
    scale_ = height_ / kDesignHeight;
    setContentSize(engine::Size(kPageWidth, height_));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Must be filled before initCards(), which would draw no example hands from an empty list and
    // still report success.
    examples_ = CardTypeNode::exampleHands();
    return initBackground() && initGrid() && initHeadings() && initNumbers() && initCards() && initTypePictures();
}

bool RoyaltiesNode::initBackground()
{
    // The background is 9 taller than the page and placed 1 above its top edge, so it reaches 8
    // below the bottom.
    background_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::rules::CARD_TYPE_BG,
                                                 kPageWidth, height_ + 9, engine::Rect(30, 1, 20, 515));
    if (background_ == nullptr) {
        return false;
    }
    addChild(background_);
    LayoutUtil::layout(background_, 0.5f, 1, this, 0.5f, 1, true, 0, 1);
    return true;
}

// Each column line is a header piece over a body piece, stretched to the header band and the rows.
bool RoyaltiesNode::initGrid()
{
    // Turns a wanted height into a stretch factor: at scale_ 1 the header piece grows by 35 / 34
    // and the body piece by 480 / 42, about 11.4 times.
    const float header = scale_ * kHeaderHeight / kHeaderPiece;
    const float body = scale_ * kBodyHeight / kBodyPiece;
    // Returns the header piece so that the caller can measure the next column from its right edge;
    // null means that a picture couldn't be made.
    auto addPair = [this, header, body](const char* top, const char* bottom, float x) -> engine::Sprite* {
        engine::Sprite* head = ResourceManager::getInstance()->createSprite(this, top);
        engine::Sprite* rest = ResourceManager::getInstance()->createSprite(this, bottom);
        if (head == nullptr || rest == nullptr) {
            return nullptr;
        }
        head->setScaleY(header);
        rest->setScaleY(body);
        addChild(head);
        addChild(rest);
        lines_.push_back(head);
        lines_.push_back(rest);
        LayoutUtil::layout(head, 0, 1, this, 0, 1, true, x, 0);
        LayoutUtil::layout(rest, 0.5f, 1, head, 0.5f, 0, false);
        return head;
    };
    if (addPair(dialog::CARD_TYPE_LINE3, dialog::CARD_TYPE_LINE4, 442) == nullptr) {
        return false;
    }
    engine::Sprite* previous = addPair(dialog::CARD_TYPE_LINE1, dialog::CARD_TYPE_LINE2, 144);
    // Each gap runs from the right edge of the previous line, so the line's own width adds to the
    // positions. The check at the top of the loop guards the use of previous, and the return after
    // it covers the last line.
    for (float gap : {80.0f, 132.0f, 438.0f, 99.0f}) {
        if (previous == nullptr) {
            return false;
        }
        previous = addPair(dialog::CARD_TYPE_LINE1, dialog::CARD_TYPE_LINE2,
                           previous->getBoundingBox().getMaxX() + gap);
    }
    return previous != nullptr;
}

bool RoyaltiesNode::initHeadings()
{
    struct Heading {
        // The centre of the column. 186, 402, 851.5 and 953.5 return in initNumbers(), and the
        // cards are centred on 72 and 294.
        float x;
        R::string::name text;
    };
    const Heading headings[] = {{72, R::string::royalties},  {186, R::string::top},      {294, R::string::royalties},
                                {402, R::string::top},       {623, R::string::royalties}, {851.5f, R::string::middle},
                                {953.5f, R::string::bottom}};
    for (const Heading& heading : headings) {
        engine::Label* label = VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(heading.text),
                                                                 TextureConstants::fonts::SWISSB, 20, kHeadingColor));
        if (label == nullptr) {
            return false;
        }
        addChild(label);
        headings_.push_back(label);
        LayoutUtil::layout(label, 0.5f, 0.5f, this, 0, 1, true, heading.x, -kHeadingY * scale_);
    }
    return true;
}

// The character map starts at '0', so the value has to be made of digits alone; a minus sign comes
// before '0'.
bool RoyaltiesNode::addNumber(int value, float x, int row)
{
    engine::Label* label =
        VespraUtil::createLabelWithCharMap(std::to_string(value), dialog::CARD_TYPE_NUM, 18, 24, '0', -1);
    if (label == nullptr) {
        return false;
    }
    label->setScale(kNumberScale);
    addChild(label);
    numbers_.push_back(label);
    LayoutUtil::layout(label, 0.5f, 0.5f, this, 0, 1, true, x, rowY(row));
    return true;
}

bool RoyaltiesNode::initNumbers()
{
    // Indexed by the row of the hand type, strongest first. The middle list ends with 2 for three
    // of a kind in row 6; the bottom list is one shorter and ends with 2 for the straight in row
    // 5.
    const int middle[] = {50, 30, 20, 12, 8, 4, 2};
    const int bottom[] = {25, 15, 10, 6, 4, 2};
    bool made = true;
    for (int r = 0; r < ROW_COUNT; ++r) {
        // Has to keep step with the ranks in initCards(). Three of a rank earn the rank plus 8, so
        // aces give 22 and threes 11; a pair earns its rank less 5, so aces in row 2 give 9.
        made = made && addNumber(22 - r, 186, r) && addNumber(11 - r, 402, r);
    }
    for (int r = 0; r < 7; ++r) {
        made = made && addNumber(middle[r], 851.5f, r);
    }
    for (int r = 0; r < 6; ++r) {
        made = made && addNumber(bottom[r], 953.5f, r);
    }
    return made;
}

bool RoyaltiesNode::addCard(int suit, int rank, float x, int row)
{
    SimplePokerNode* card = SimplePokerNode::create(suit, rank, false);
    if (card == nullptr) {
        return false;
    }
    card->setScale(kCardScale);
    addChild(card);
    cards_.push_back(card);
    LayoutUtil::layout(card, 0.5f, 0.5f, this, 0, 1, true, x, rowY(row));
    return true;
}

bool RoyaltiesNode::initCards()
{
    bool made = true;
    for (int r = 0; r < ROW_COUNT; ++r) {
        const int trips = 14 - r;
        // Once made is false, && skips the remaining addCard() calls, though the loops still run
        // to their end.
        made = made && addCard(kSpade, trips, 44, r) && addCard(kHeart, trips, 72, r) && addCard(kClub, trips, 100, r);
    }
    // The second column starts with three threes and three twos; from row 2 on it holds pairs,
    // where 16 - r begins again at the ace.
    for (int r = 0; r < 2; ++r) {
        const int trips = 3 - r;
        made = made && addCard(kSpade, trips, 266, r) && addCard(kHeart, trips, 294, r) && addCard(kClub, trips, 322, r);
    }
    for (int r = 2; r < ROW_COUNT; ++r) {
        const int pair = 16 - r;
        // Two cards 28 apart at 280 and 308 keep the same centre, 294, as the three cards above
        // them.
        made = made && addCard(kSpade, pair, 280, r) && addCard(kHeart, pair, 308, r);
    }
    for (size_t r = 0; r < examples_.size(); ++r) {
        for (size_t c = 0; c < examples_[r].size(); ++c) {
            // The five cards run from 487 to 599, which leaves the type picture its place from 620
            // on.
            made = made && addCard(examples_[r][c].first, examples_[r][c].second, 487 + 28 * float(c), int(r));
        }
    }
    return made;
}

bool RoyaltiesNode::initTypePictures()
{
    // Entry r must show the type of exampleHands()[r]. A list shorter than HAND_COUNT would still
    // compile and end in null names.
    const char* const names[CardTypeNode::HAND_COUNT] = {
        dialog::CARD_TYPE_1, dialog::CARD_TYPE_2, dialog::CARD_TYPE_3, dialog::CARD_TYPE_4, dialog::CARD_TYPE_5,
        dialog::CARD_TYPE_6, dialog::CARD_TYPE_7, dialog::CARD_TYPE_8, dialog::CARD_TYPE_9, dialog::CARD_TYPE_10};
    for (int r = 0; r < CardTypeNode::HAND_COUNT; ++r) {
        engine::Sprite* picture = ResourceManager::getInstance()->createSprite(this, names[r]);
        if (picture == nullptr) {
            return false;
        }
        addChild(picture);
        typePictures_.push_back(picture);
        LayoutUtil::layout(picture, 0, 0.5f, this, 0, 1, true, 620, rowY(r));
    }
    return true;
}
