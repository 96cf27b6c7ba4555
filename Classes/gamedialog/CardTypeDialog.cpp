/*
 * Draws a fixed table of hands and royalties and lets a downward swipe close it. initItems adds
 * the panel and then the lines, headers, numbers, type names and cards, each placed as it is made.
 * Numbers, names and cards come from separate tables and meet only through the row index given to
 * rowY, so a changed row order must be changed in all of them. The touch methods share tracking_
 * and touchStart_: a touch begun inside the area sets them, and its end decides whether to hide.
 */
#include "gamedialog/CardTypeDialog.h"

#include <string>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "gamedialog/SimplePokerNode.h"
#include "model/Poker.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace dialog = TextureConstants::image::en::gamescene::dialog;

namespace {

constexpr int kItemZ = 1;
// The middle of row 0, measured down from the top edge, as are the other y values here.
constexpr float kRowTop = 56.5f;
constexpr float kRowHeight = 43;
constexpr float kHeaderY = 19;
constexpr float kLineTop = 2;
constexpr float kLineStretch = 11.238f;
constexpr float kNumberScale = 0.8f;
constexpr float kCardScale = 0.28f;
constexpr float kCardGap = 28;
constexpr float kTypeNameX = 620;
constexpr int kTypeCount = 10;
// The left half has one row more than the right, whose rows follow kTypeCount.
constexpr int kTopRows = 11;
// The swipe must carry the finger down by more than this.
constexpr float kSwipeMin = 1;

// Gives the middle of a row, counted from 0: row 0 is at 56.5 and row 10 at 56.5 + 430 = 486.5,
// still within the height of 510.
float rowY(int row)
{
    return kRowTop + kRowHeight * static_cast<float>(row);
}

struct Header {
    float x;
    R::string::name text;
};

// Each x is the middle of a header. The first, 72, stands over the middle card of the leftmost
// triples, whose centres are 44, 72 and 100.
const Header kHeaders[] = {{72, R::string::royalties},  {186, R::string::top},      {294, R::string::royalties},
                           {402, R::string::top},       {623, R::string::royalties}, {851.5f, R::string::middle},
                           {953.5f, R::string::bottom}};

struct NumberColumn {
    float x;
    std::vector<int> numbers; // from row 0 down
};

// The first two columns are filled by the loop, so they must stay at indexes 0 and 1. The last two
// list 7 and 6 numbers for ten hand types, so the lowest types have no number beside them.
std::vector<NumberColumn> numberColumns()
{
    std::vector<NumberColumn> columns = {{186, {}}, {402, {}}, {851.5f, {50, 30, 20, 12, 8, 4, 2}},
                                         {953.5f, {25, 15, 10, 6, 4, 2}}};
    for (int row = 0; row < kTopRows; ++row) {
        columns[0].numbers.push_back(22 - row); // three of a kind on top: aces 22 down to fours 12
        columns[1].numbers.push_back(11 - row); // threes, twos, then pairs: aces 9 down to sixes 1
    }
    return columns;
}

struct Card {
    int suit;
    int rank;
};

// One example hand per type, from the royal straight flush down to the high card.
const Card kExamples[kTypeCount][5] = {
    {{3, 14}, {3, 13}, {3, 12}, {3, 11}, {3, 10}}, {{2, 10}, {2, 9}, {2, 8}, {2, 7}, {2, 6}},
    {{3, 14}, {2, 14}, {1, 14}, {0, 14}, {3, 11}}, {{3, 13}, {2, 13}, {1, 13}, {1, 10}, {0, 10}},
    {{0, 14}, {0, 13}, {0, 10}, {0, 7}, {0, 4}},   {{3, 10}, {0, 9}, {0, 8}, {2, 7}, {3, 6}},
    {{3, 12}, {2, 12}, {1, 12}, {0, 9}, {1, 3}},   {{3, 14}, {2, 14}, {1, 10}, {0, 10}, {3, 5}},
    {{3, 12}, {2, 12}, {1, 10}, {0, 9}, {3, 5}},   {{0, 14}, {3, 11}, {2, 8}, {3, 6}, {0, 4}},
};
// The middle of an example's first card. With a step of 28 the fifth is at 487 + 112 = 599, left
// of the type names at 620.
constexpr float kExampleX = 487;
const int kTripSuits[] = {SUIT_SPADE, SUIT_HEART, SUIT_CLUB};
const int kPairSuits[] = {SUIT_SPADE, SUIT_HEART};

} // namespace

CardTypeDialog* CardTypeDialog::create()
{
    return engine::createWith(new CardTypeDialog(), [](CardTypeDialog& dialog) { return dialog.init(); });
}

bool CardTypeDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    const engine::Size size(WIDTH, HEIGHT);
    setContentSize(size);
    setAnimationNode(size, engine::Vec2(0.5f, 1));
    // Comes before initItems because the items are placed against the animation node as they are
    // created, with no layout pass afterwards.
    BaseDialog::layout();
    return initItems();
}

bool CardTypeDialog::initItems()
{
    panel_ = VespraUtil::createScale9Sprite(dialog::CARD_TYPE_BG, 1005, HEIGHT, engine::Rect(20, 20, 60, 400));
    if (panel_ == nullptr) {
        return false;
    }
    addToAnimationNode(panel_, 0);
    LayoutUtil::layoutParentCenter(panel_);
    // Stops at the first step that fails, which makes init and create fail as well.
    return initSeparators() && initHeaders() && initNumbers() && initTypeNames() && initCards();
}

void CardTypeDialog::place(engine::Node* node, float nodeX, float nodeY, float x, float y)
{
    // The target is the animation node's top-left corner. Offsets count upwards, so y is negated:
    // (442, 2) becomes an offset of 442 and -2.
    LayoutUtil::layout(node, nodeX, nodeY, getAnimationNode(), 0, 1, true, x, -y);
}

bool CardTypeDialog::initSeparators()
{
    ResourceManager* resources = ResourceManager::getInstance();
    // A cap with its body stretched right below it.
    const auto addLine = [&](const char* cap, const char* body) -> engine::Sprite* {
        engine::Sprite* top = resources->createSprite(this, cap);
        engine::Sprite* rest = resources->createSprite(this, body);
        if (top == nullptr || rest == nullptr) {
            return nullptr;
        }
        rest->setScaleY(kLineStretch);
        addToAnimationNode(top, kItemZ);
        addToAnimationNode(rest, kItemZ);
        // Cap and body are stored as a pair, so caps have even indexes and each body follows its
        // cap. The last loop of this method relies on that.
        separators_.push_back(top);
        separators_.push_back(rest);
        return top;
    };
    engine::Sprite* divider = addLine(dialog::CARD_TYPE_LINE3, dialog::CARD_TYPE_LINE4);
    if (divider == nullptr) {
        return false;
    }
    place(divider, 0, 1, 442, kLineTop);
    engine::Sprite* previous = nullptr;
    // The gaps run from the previous cap's right edge to the next cap's left edge; the first is
    // not used, as that cap goes to x = 144. Leaving out the caps' own widths, the lines stand at
    // about 144, 224, 356, 794 and 893.
    for (float gap : {0.0f, 80.0f, 132.0f, 438.0f, 99.0f}) {
        engine::Sprite* cap = addLine(dialog::CARD_TYPE_LINE1, dialog::CARD_TYPE_LINE2);
        if (cap == nullptr) {
            return false;
        }
        if (previous == nullptr) {
            place(cap, 0, 1, 144, kLineTop);
        } else {
            LayoutUtil::layout(cap, 0, 1, previous, 1, 1, false, gap, 0);
        }
        previous = cap;
    }
    // Hangs each body from the lower left corner of its cap. This waits until every cap has its
    // final place.
    for (size_t i = 0; i < separators_.size(); i += 2) {
        LayoutUtil::layout(separators_[i + 1], 0, 1, separators_[i], 0, 0, false);
    }
    return true;
}

bool CardTypeDialog::initHeaders()
{
    for (const Header& header : kHeaders) {
        engine::Label* label = VespraUtil::createLabel(
            LabelData(RUtils::getInstance()->getString(header.text), TextureConstants::fonts::SWISSB, 20, 0x6F3400));
        if (label == nullptr) {
            return false;
        }
        addToAnimationNode(label, kItemZ);
        place(label, 0.5f, 0.5f, header.x, kHeaderY);
        headers_.push_back(label);
    }
    return true;
}

bool CardTypeDialog::initNumbers()
{
    for (const NumberColumn& column : numberColumns()) {
        for (size_t row = 0; row < column.numbers.size(); ++row) {
            engine::Label* label = VespraUtil::createLabelWithCharMap(std::to_string(column.numbers[row]),
                                                                      dialog::CARD_TYPE_NUM, 18, 24, '0', -1);
            if (label == nullptr) {
                return false;
            }
            label->setScale(kNumberScale);
            addToAnimationNode(label, kItemZ);
            // Row r of a column lands level with the cards and the type name of the same row.
            place(label, 0.5f, 0.5f, column.x, rowY(static_cast<int>(row)));
            numbers_.push_back(label);
        }
    }
    return true;
}

bool CardTypeDialog::initTypeNames()
{
    for (int row = 0; row < kTypeCount; ++row) {
        // The picture names count from 1, so row 0 loads card_type_1.png and row 9
        // card_type_10.png.
        const std::string path = "image/en/gamescene/dialog/card_type_" + std::to_string(row + 1) + ".png";
        engine::Sprite* name = ResourceManager::getInstance()->createSprite(this, path);
        if (name == nullptr) {
            return false;
        }
        addToAnimationNode(name, kItemZ);
        place(name, 0, 0.5f, kTypeNameX, rowY(row));
        typeNames_.push_back(name);
    }
    return true;
}

// Makes one small card centred at x in the given row. False means the card could not be created,
// and initCards then gives up.
bool CardTypeDialog::addCard(int suit, int rank, float x, int row)
{
    SimplePokerNode* card = SimplePokerNode::create(suit, rank, false);
    if (card == nullptr) {
        return false;
    }
    card->setScale(kCardScale);
    addToAnimationNode(card, kItemZ);
    place(card, 0.5f, 0.5f, x, rowY(row));
    cards_.push_back(card);
    return true;
}

bool CardTypeDialog::initCards()
{
    // Three of a kind on top: aces to fours down the first column, threes and twos atop the second.
    for (int rank = 14; rank >= 2; --rank) {
        const bool first = rank >= 4;
        const float left = first ? 44 : 264;
        // Must match numberColumns: rank 9 goes to row 14 - 9 = 5, beside 22 - 5 = 17, and rank 2
        // goes to row 1 of the second column, beside 11 - 1 = 10.
        const int row = first ? 14 - rank : 3 - rank;
        for (int i = 0; i < 3; ++i) {
            if (!addCard(kTripSuits[i], rank, left + kCardGap * static_cast<float>(i), row)) {
                return false;
            }
        }
    }
    // Pairs on top: aces to sixes below them.
    for (int rank = 14; rank >= 6; --rank) {
        for (int i = 0; i < 2; ++i) {
            // 16 - rank leaves rows 0 and 1 to the threes and twos: aces land in row 2 beside 9,
            // sixes in row 10 beside 1. Starting at 280, not 264, roughly centres two cards under
            // three.
            if (!addCard(kPairSuits[i], rank, 280 + kCardGap * static_cast<float>(i), 16 - rank)) {
                return false;
            }
        }
    }
    for (int row = 0; row < kTypeCount; ++row) {
        for (int i = 0; i < 5; ++i) {
            // The example's row also selects the type picture and the royalties, so kExamples must
            // keep the order of the pictures.
            const Card& card = kExamples[row][i];
            if (!addCard(card.suit, card.rank, kExampleX + kCardGap * static_cast<float>(i), row)) {
                return false;
            }
        }
    }
    return true;
}

bool CardTypeDialog::onTouchBegan(engine::Touch* touch)
{
    if (!isVisible()) {
        return false;
    }
    // Cleared before the area test, so a touch that begins outside cannot close the dialog with an
    // older start point.
    tracking_ = false;
    if (!inArea(touch->getLocation())) {
        return false;
    }
    touchStart_ = touch->getLocation();
    tracking_ = true;
    return true;
}

// The path of the finger does not matter; only its start and end points are compared.
void CardTypeDialog::onTouchMoved(engine::Touch* /*touch*/) {}

void CardTypeDialog::onTouchEnded(engine::Touch* touch)
{
    touchFinished(touch);
}

void CardTypeDialog::onTouchCancelled(engine::Touch* touch)
{
    // A cancelled touch is judged like a finished one and closes the dialog if it went down far
    // enough.
    touchFinished(touch);
}

void CardTypeDialog::touchFinished(engine::Touch* touch)
{
    // y grows upwards, so a downward swipe ends at a smaller y. From 300 to 298 gives 2 and
    // counts; from 300 to 299 gives 1, which is not more than kSwipeMin. Sideways movement is
    // ignored.
    const bool downward = touchStart_.y - touch->getLocation().y > kSwipeMin;
    // enableClose_ blocks only the swipe; a direct call to hide still closes the dialog.
    if (tracking_ && downward && enableClose_) {
        hide();
    }
    tracking_ = false;
}

void CardTypeDialog::show()
{
    showMoveUp();
}

void CardTypeDialog::hide()
{
    hideMoveDown();
}
