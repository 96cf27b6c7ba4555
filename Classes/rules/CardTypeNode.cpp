/*
 * Builds a page of ten example hands with their names. create() runs init(), which makes the
 * heading, cards and labels and adds them as children, and only then calls layout() to place them.
 * hands_ and labels_ run in step by index, with one extra label at the end for the note.
 * exampleHands() also feeds RoyaltiesNode, so a change to it alters both pages.
 */
#include "rules/CardTypeNode.h"

#include "engine/Label.h"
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

constexpr float kPageWidth = 1002;
// Taken off the scaled design height: a height of 614 leaves 515, which makes the ratio in
// layout() exactly 1.
constexpr float kPageInset = 99;
// The content height at the design size; taller screens spread the rows by their ratio to it.
constexpr float kDesignHeight = 515;
constexpr float kCardScale = 0.5f;
constexpr int kColumnSize = 5;
constexpr int kNoteColor = 0xFFE96F;

engine::Label* createLabel(R::string::name id, int color)
{
    return VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(id), TextureConstants::fonts::SWISSB, 22,
                                             color));
}

} // namespace

CardTypeNode* CardTypeNode::create()
{
    return engine::createWith(new CardTypeNode(), [](CardTypeNode& node) { return node.init(); });
}

// Ranks run up to 14 for the ace, and suit 3 is the spade, as in RoyaltiesNode. The order is a
// contract, since names and type pictures are matched to these hands by index alone.
CardTypeNode::ExampleHands CardTypeNode::exampleHands()
{
    return {
        {{3, 14}, {3, 13}, {3, 12}, {3, 11}, {3, 10}}, // royal straight flush
        {{2, 10}, {2, 9}, {2, 8}, {2, 7}, {2, 6}},     // straight flush
        {{3, 14}, {2, 14}, {1, 14}, {0, 14}, {3, 11}}, // four of a kind
        {{3, 13}, {2, 13}, {1, 13}, {1, 10}, {0, 10}}, // full house
        {{0, 14}, {0, 13}, {0, 10}, {0, 7}, {0, 4}},   // flush
        {{3, 10}, {0, 9}, {0, 8}, {2, 7}, {3, 6}},     // straight
        {{3, 12}, {2, 12}, {1, 12}, {0, 9}, {1, 3}},   // three of a kind
        {{3, 14}, {2, 14}, {1, 10}, {0, 10}, {3, 5}},  // two pairs
        {{3, 12}, {2, 12}, {1, 10}, {0, 9}, {3, 5}},   // pair
        {{0, 14}, {3, 11}, {2, 8}, {3, 6}, {0, 4}},    // high card
    };
}

bool CardTypeNode::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(engine::Size(kPageWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    examples_ = exampleHands();
    heading_ = ResourceManager::getInstance()->createSprite(
        this, TextureConstants::image::en::hallscene::rules::CARD_TYPE_COM);
    if (heading_ == nullptr) {
        return false;
    }
    addChild(heading_);
    for (const auto& example : examples_) {
        std::vector<SimplePokerNode*> hand;
        for (const auto& card : example) {
            SimplePokerNode* face = SimplePokerNode::create(card.first, card.second, false);
            if (face == nullptr) {
                return false;
            }
            face->setScale(kCardScale);
            addChild(face);
            hand.push_back(face);
        }
        hands_.push_back(hand);
    }
    for (int i = 0; i < HAND_COUNT; ++i) {
        // Needs the ten rank names to be consecutive ids in the order of exampleHands(): i = 0 is
        // the royal straight flush and i = 9 the high card.
        labels_.push_back(createLabel(static_cast<R::string::name>(R::string::rank_royal_straight_flush + i), 0xFFFFFF));
    }
    labels_.push_back(createLabel(R::string::no_straight_in_top_row, kNoteColor));
    for (engine::Label* label : labels_) {
        if (label == nullptr) {
            return false;
        }
        addChild(label);
    }
    layout();
    return true;
}

void CardTypeNode::layout()
{
    const float s = getContentSize().height / kDesignHeight;
    LayoutUtil::layout(heading_, 0, 1, this, 0, 1, true, 35, -11 * s);
    for (size_t i = 0; i < hands_.size(); ++i) {
        // Indexes 0 to 4 fill the left column and 5 to 9 the right. Hand 7 gets row 2 and left
        // 550, so at s = 1 its cards sit 235 below the top, at 550, 599 and on to 746.
        const int row = int(i) % kColumnSize;
        const float left = int(i) < kColumnSize ? 62 : 550;
        for (size_t c = 0; c < hands_[i].size(); ++c) {
            LayoutUtil::layout(hands_[i][c], 0.5f, 0.5f, this, 0, 1, true, left + 49 * float(c),
                               -(83 + 76 * float(row)) * s);
        }
        // Hangs the name from the last card of its hand, so that card must be placed first and no
        // hand may be empty.
        LayoutUtil::layout(labels_[i], 0, 0.5f, hands_[i].back(), 1, 0.5f, false, 7, 0);
    }
    LayoutUtil::layout(labels_.back(), 0, 1, this, 0, 1, true, 34, -430 * s);
}
