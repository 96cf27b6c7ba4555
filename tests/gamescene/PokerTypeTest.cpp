/*
 * Builds the bar of hand-category buttons and the node showing one hand type with its royalty, and
 * checks both through their getters. The bar's tests go from geometry to visibility flags, taps
 * and label wrapping, and each makes its own bar in the fixture's scene. The node's test changes
 * type and score, then reads the layout again, since its width follows its content.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "gamescene/GameSceneFixture.h"
#include "gamescene/PokerTypeBtnBar.h"
#include "gamescene/PokerTypeNode.h"

namespace {

using gamescenetest::GameSceneTest;

class PokerTypeBtnBarTest : public GameSceneTest {
protected:
    // Every call makes another bar and adds it to the scene; the test uses the returned pointer
    // without deleting it.
    PokerTypeBtnBar* bar() {
        PokerTypeBtnBar* node = PokerTypeBtnBar::create();
        scene->addChild(node);
        return node;
    }
};

TEST_F(PokerTypeBtnBarTest, TenButtonsFillTheWindowWidth) {
    PokerTypeBtnBar* node = bar();
    EXPECT_EQ(node->getContentSize(), engine::Size(1024, 86));
    const std::vector<BaseButton*>& buttons = node->getButtons();
    ASSERT_EQ(buttons.size(), 10u);
    // The widths must use up the window exactly: two end buttons of 107, eight middle ones of 99
    // and nine gaps of 2 give 214 + 792 + 18 = 1024.
    EXPECT_FLOAT_EQ(buttons[0]->getContentSize().width, 107);
    EXPECT_FLOAT_EQ(buttons[4]->getContentSize().width, 99);
    // The last button is mirrored, so its edges are read from the bounding box and not worked out
    // from position and width.
    EXPECT_FLOAT_EQ(buttons[9]->getScaleX(), -1);
    EXPECT_FLOAT_EQ(buttons[0]->getBoundingBox().getMinX(), 0);
    for (int k = 1; k < 10; ++k) {
        EXPECT_FLOAT_EQ(buttons[size_t(k)]->getBoundingBox().getMinX(),
                        buttons[size_t(k - 1)]->getBoundingBox().getMaxX() + 2)
            << k;
        EXPECT_EQ(buttons[size_t(k)]->getTag(), k);
    }
    EXPECT_FLOAT_EQ(buttons[9]->getBoundingBox().getMaxX(), 1024);
    // Separator j stands 2 left of button j's right edge; names sit on the centres, the end ones
    // shifted 4 towards the middle.
    EXPECT_FLOAT_EQ(node->getLowerLines()[3]->getBoundingBox().getMinX(), buttons[3]->getBoundingBox().getMaxX() - 2);
    EXPECT_FLOAT_EQ(node->getBtnLabels()[0]->getPositionX(), buttons[0]->getBoundingBox().getMidX() + 4);
    EXPECT_FLOAT_EQ(node->getGreyLabels()[5]->getPositionX(), buttons[5]->getBoundingBox().getMidX());
    EXPECT_EQ(node->getGreyLabels()[9]->getString(), "Royal Straight Flush");
    // The point returned for a button is its horizontal centre on the bar's top edge, 86 being the
    // bar's height.
    EXPECT_EQ(node->getBtnPos(2), engine::Vec2(buttons[2]->getBoundingBox().getMidX(), 86));
}

TEST_F(PokerTypeBtnBarTest, FlagsShowButtonsAndTheirUpperSeparators) {
    PokerTypeBtnBar* node = bar();
    // The list is shorter than the bar: buttons past its end count as false and are hidden. Grey
    // names and lower lines ignore the flags. There are only nine separators, hence the check on i
    // below.
    node->setBtnEnable(std::vector<bool>{true, false, true});
    for (int i = 0; i < 10; ++i) {
        const bool shown = i == 0 || i == 2;
        EXPECT_EQ(node->getButtons()[size_t(i)]->isVisible(), shown) << i;
        EXPECT_EQ(node->getBtnLabels()[size_t(i)]->isVisible(), shown) << i;
        EXPECT_TRUE(node->getGreyLabels()[size_t(i)]->isVisible());
        if (i < 9) {
            EXPECT_EQ(node->getUpperLines()[size_t(i)]->isVisible(), shown) << i;
            EXPECT_TRUE(node->getLowerLines()[size_t(i)]->isVisible());
        }
    }

    node->setBtnEnable(std::vector<bool>(10, true));
    // The int overload changes whether buttons are enabled, not whether they show. 11 is above the
    // last index, 9, so none is enabled, and the later call with 4 must bring button 4 back.
    node->setBtnEnable(11);
    for (BaseButton* button : node->getButtons()) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(button->isEnabled());
    }
    node->setBtnEnable(4);
    EXPECT_TRUE(node->getButtons()[4]->isEnabled());
    EXPECT_FALSE(node->getButtons()[5]->isEnabled());
}

TEST_F(PokerTypeBtnBarTest, ATapReportsItsCategory) {
    PokerTypeBtnBar* node = bar();
    std::vector<int> tapped;
    // A tap before any callback is set must do no harm and must not be delivered later, so the
    // list ends as 7, 9.
    node->getButtons()[7]->activate();
    node->setTypeBtnCallback([&](int type) { tapped.push_back(type); });
    node->getButtons()[7]->activate();
    node->getButtons()[9]->activate();
    EXPECT_EQ(tapped, (std::vector<int>{7, 9}));
}

// A hand name wraps at its spaces only: no button label has more lines than words.
TEST_F(PokerTypeBtnBarTest, HandNamesBreakBetweenWordsOnly) {
    PokerTypeBtnBar* node = bar();
    for (const auto* labels : {&node->getBtnLabels(), &node->getGreyLabels()}) {
        for (const engine::Label* label : *labels) {
            const std::string& name = label->getString();
            // Two spaces in "Royal Straight Flush" make three words, so that label may take up to
            // three lines; a fourth would mean a word was split.
            const int words = 1 + static_cast<int>(std::count(name.begin(), name.end(), ' '));
            EXPECT_LE(label->getStringNumLines(), words) << name;
        }
    }
}

class PokerTypeNodeTest : public GameSceneTest {};

TEST_F(PokerTypeNodeTest, PictureThenColonAndRoyaltyDigits) {
    PokerTypeNode* node = PokerTypeNode::create();
    scene->addChild(node);
    EXPECT_TRUE(shows(node->getTypeSprite(), "image/en/gamescene/result/card_type_1.png"));
    node->setPokerType(7, 2);
    // The type stays 7 for both widths, so the growth from one digit to two comes from the score
    // label alone.
    const float narrow = node->getContentSize().width;
    node->setPokerType(7, 20);
    EXPECT_TRUE(shows(node->getTypeSprite(), "image/en/gamescene/result/card_type_7.png"));
    EXPECT_EQ(node->getScoreLabel()->getString(), ":20");
    EXPECT_GT(node->getContentSize().width, narrow);
    EXPECT_FLOAT_EQ(node->getContentSize().width, node->getTypeSprite()->getContentSize().width + 8 +
                                                      node->getScoreLabel()->getContentSize().width);
    EXPECT_FLOAT_EQ(node->getScoreLabel()->getBoundingBox().getMinX(),
                    node->getTypeSprite()->getBoundingBox().getMaxX() + 8);
    // Fading the label fades picture and digits together.
    node->setOpacity(100);
    EXPECT_EQ(node->getTypeSprite()->getDisplayedOpacity(), 100);
    EXPECT_EQ(node->getScoreLabel()->getDisplayedOpacity(), 100);
}

} // namespace
