/*
 * Checks the table's dressing: backdrop, top buttons, stake badge and the two ready countdowns.
 * Each test makes a node, drives it through its setters, taps or frames, and reads back pictures,
 * texts and boxes. The dialog test needs the manager set up with a layer before a button is
 * tapped. The two countdowns differ in their clock: one is given its time at the start, the other
 * reads it from the shared desk model at each frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "engine/Layer.h"
#include "manager/GameDialogManager.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "gamescene/AutoReadyCountdownNode.h"
#include "gamescene/DeskStakeNode.h"
#include "gamescene/GameSceneFixture.h"
#include "gamescene/MainGameBgNode.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/ReadyCountdownNode.h"
#include "model/GameDeskModel.h"

namespace {

using gamescenetest::GameSceneTest;

// The mark's tint on backdrop 1, which is also the tint expected whenever a style falls back to
// that backdrop.
const engine::Color3B kStyleOneTint(155, 222, 109);

class TableDressTest : public GameSceneTest {};

TEST_F(TableDressTest, BackdropStyleAndMark) {
    // Neither 0 nor 7 gets a picture of its own: both must fall back to backdrop 1, tint included,
    // and not ask for a file such as bg_07.
    for (int style : {0, 7}) {
        MainGameBgNode* bg = MainGameBgNode::create(style, 1);
        EXPECT_TRUE(shows(bg->getBgSprite(), "image/en/gamescene/gamebg/bg_01.jpg"));
        EXPECT_TRUE(shows(bg->getMarkSprite(), "image/en/gamescene/gamebg/bg_vespra.png"));
        EXPECT_EQ(bg->getMarkSprite()->getColor(), kStyleOneTint);
    }
    MainGameBgNode* bg = MainGameBgNode::create(5, 1);
    EXPECT_TRUE(shows(bg->getBgSprite(), "image/en/gamescene/gamebg/bg_05.jpg"));
    EXPECT_EQ(bg->getContentSize(), engine::Size(1024, 614));
    // The mark sits 45.5 below the centre of the 1024 by 614 backdrop, at y 261.5.
    EXPECT_EQ(bg->getMarkSprite()->getPosition(), engine::Vec2(512, 307 - 45.5f));
    bg->setType(2);
    EXPECT_TRUE(shows(bg->getMarkSprite(), "image/en/gamescene/gamebg/bg_fantasy.png"));
    EXPECT_EQ(bg->getMarkSprite()->getColor(), engine::Color3B(185, 37, 49));
    // Type picks the mark's picture and style picks its tint. An invalid style therefore resets
    // backdrop and tint, while the picture set by type 2 stays.
    bg->setBg(-1);
    EXPECT_TRUE(shows(bg->getBgSprite(), "image/en/gamescene/gamebg/bg_01.jpg"));
    EXPECT_TRUE(shows(bg->getMarkSprite(), "image/en/gamescene/gamebg/bg_fantasy.png"));
    EXPECT_EQ(bg->getMarkSprite()->getColor(), kStyleOneTint);
    bg->setMark(false);
    EXPECT_FALSE(bg->getMarkSprite()->isVisible());
}

TEST_F(TableDressTest, TopButtonsCarryDialogIdsAlongTheTopEdge) {
    MainGameBtnNode* node = MainGameBtnNode::create();
    ASSERT_NE(node, nullptr);
    const std::vector<BaseButton*>& buttons = node->getButtons();
    ASSERT_EQ(buttons.size(), 7u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Tags run from 2 to 8 in button order, so index 3 carries 5 and index 4 carries 6; the
        // next test opens the gift and chat dialogs through these two.
        EXPECT_EQ(buttons[i]->getTag(), int(i) + 2);
    }
    EXPECT_EQ(MainGameBtnNode::getBtnUpStr(4), "image/en/gamescene/topui_a/topui_a_a.png");
    const engine::Rect back = buttons[0]->getBoundingBox();
    // Margins are measured from the window's edges: 18 from the left and 6 down from the top at
    // 614.
    EXPECT_FLOAT_EQ(back.getMinX(), 18);
    EXPECT_FLOAT_EQ(back.getMaxY(), 614 - 6);
    EXPECT_FLOAT_EQ(buttons[1]->getBoundingBox().getMinX(), back.getMaxX() + 12);
    EXPECT_FLOAT_EQ(buttons[2]->getBoundingBox().getMidY(), back.getMidY());
    const engine::Rect store = buttons[6]->getBoundingBox();
    EXPECT_FLOAT_EQ(store.getMaxX(), 1024 - 19);
    // The index order holds on the right side too: button 3 stands to the left of button 4, with a
    // gap of 12.
    EXPECT_FLOAT_EQ(buttons[3]->getBoundingBox().getMaxX(), buttons[4]->getBoundingBox().getMinX() - 12);

    EXPECT_TRUE(buttons[3]->isVisible());
    node->setChatEnable(false);
    node->setSendGiftEnable(false);
    EXPECT_FALSE(buttons[4]->isVisible());
    EXPECT_FALSE(buttons[3]->isVisible());
    // Activating a hidden button only has to return; no result is read afterwards.
    buttons[4]->activate();
}

TEST_F(TableDressTest, TopButtonsToggleTheirTableDialogs) {
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    GameDialogManager* dialogs = GameDialogManager::getInstance();
    dialogs->initDialog(layer);
    MainGameBtnNode* node = MainGameBtnNode::create();
    layer->addChild(node);
    BaseButton* gift = node->getButtons()[3];
    BaseButton* chat = node->getButtons()[4];

    chat->activate();
    EXPECT_TRUE(dialogs->getDialog(GAME_DIALOG_CHAT)->getIsShow());
    // Only one of the two dialogs may be open: opening gift must close chat without a tap on the
    // chat button. A second tap on gift closes it again.
    gift->activate();
    EXPECT_TRUE(dialogs->getDialog(GAME_DIALOG_GIFT)->getIsShow());
    EXPECT_FALSE(dialogs->getDialog(GAME_DIALOG_CHAT)->getIsShow());
    gift->activate();
    EXPECT_FALSE(dialogs->getDialog(GAME_DIALOG_GIFT)->getIsShow());
    // The manager is a shared instance that outlives this test, so what was set up with this
    // test's layer is ended here.
    dialogs->quit();
}

TEST_F(TableDressTest, StakeBadgePictureByRankAmongConfiguredStakes) {
    DeskStakeNode* badge = DeskStakeNode::create();
    scene->addChild(badge);
    badge->setPosition(400, 300);
    EXPECT_EQ(badge->getTitleLabel()->getString(), "Stake:");
    EXPECT_TRUE(shows(badge->getStakeSprite(), "image/en/hallscene/stake/stake_01.png"));
    EXPECT_EQ(badge->getAmountLabel()->getString(), "");

    badge->setStake(200);
    EXPECT_TRUE(shows(badge->getStakeSprite(), "image/en/hallscene/stake/stake_03.png"));
    EXPECT_EQ(badge->getAmountLabel()->getString(), "$200");
    // This puts picture 6 in place first, so that the next stake can show it being kept.
    badge->setStake(2000);
    EXPECT_TRUE(shows(badge->getStakeSprite(), "image/en/hallscene/stake/stake_06.png"));
    // Past the sixth stake the picture stays.
    badge->setStake(10000);
    EXPECT_TRUE(shows(badge->getStakeSprite(), "image/en/hallscene/stake/stake_06.png"));
    EXPECT_EQ(badge->getAmountLabel()->getString(), "$10K");
    // 2500 is more than 2000 yet gets picture 1, so the picture comes from a lookup and does not
    // grow with the amount.
    badge->setStake(2500);
    EXPECT_TRUE(shows(badge->getStakeSprite(), "image/en/hallscene/stake/stake_01.png"));
    EXPECT_EQ(badge->getAmountLabel()->getString(), "$2.5K");

    const engine::Rect narrow = badge->getBoundingBox();
    badge->setStake(500);
    const engine::Rect wide = badge->getBoundingBox();
    // The two widths are not compared. What matters is that both boxes stay centred on x 400, so a
    // change of text spreads the badge evenly to both sides.
    EXPECT_FLOAT_EQ(wide.getMidX(), 400);
    EXPECT_FLOAT_EQ(narrow.getMidX(), 400);
    // Content size ignores scale, so the stake picture's width is multiplied by its 0.13 here; the
    // 5 is all the spacing between the parts.
    EXPECT_FLOAT_EQ(badge->getContentSize().width,
                    badge->getTitleLabel()->getContentSize().width +
                        badge->getStakeSprite()->getContentSize().width * 0.13f +
                        badge->getAmountLabel()->getContentSize().width + 5);
}

TEST_F(TableDressTest, AutoReadyCountdownShowsWholeSecondsPlusOne) {
    AutoReadyCountdownNode* node = AutoReadyCountdownNode::create();
    scene->addChild(node);
    node->startCountDown(3.0f);
    // Starting does not write the label; the first frame does. At 2.99 s left it shows 2 + 1 = 3,
    // and after 100 more frames, at about 1.99 s, it shows 2.
    EXPECT_EQ(node->getNumLabel()->getString(), "");
    frames(1, 0.01f);
    EXPECT_EQ(node->getNumLabel()->getString(), "3");
    frames(100, 0.01f);
    EXPECT_EQ(node->getNumLabel()->getString(), "2");
    // These frames run past the end: 4.01 s in all against 3. The time stops at 0, which shows as
    // 0 + 1 = 1, and the node stays visible.
    frames(300, 0.01f);
    EXPECT_EQ(node->getNumLabel()->getString(), "1");
    EXPECT_FLOAT_EQ(node->getLeftTime(), 0);
    EXPECT_TRUE(node->isVisible());

    node->stopCountdown();
    node->startCountDown(2.5f);
    // The old text remains after a restart until a frame runs; just under 2.5 s then gives 2 + 1 =
    // 3.
    EXPECT_EQ(node->getNumLabel()->getString(), "1");
    frames(1);
    EXPECT_EQ(node->getNumLabel()->getString(), "3");
    node->stopCountdown();
    frames(120);
    EXPECT_EQ(node->getNumLabel()->getString(), "3");
}

TEST_F(TableDressTest, ReadyCountdownFollowsTheDeskAndHidesAtZero) {
    GameDeskModel* desk = GameDeskModel::getInstance();
    ReadyCountdownNode* right = ReadyCountdownNode::create(1);
    scene->addChild(right);
    right->setVisible(false);
    EXPECT_EQ(right->getContentSize(), engine::Size(44, 30));

    // The desk's time is not counted down by the node, so exactly 10 gives 10 + 1 = 11, and 8.5
    // gives 8 + 1 = 9.
    desk->setStartNextLeftTime(10.0f);
    right->startCountDown();
    EXPECT_TRUE(right->isVisible());
    frames(1);
    EXPECT_EQ(right->getNumLabel()->getString(), "11");
    EXPECT_FLOAT_EQ(right->getNumLabel()->getBoundingBox().getMaxX(), 44);
    desk->setStartNextLeftTime(8.5f);
    frames(1);
    EXPECT_EQ(right->getNumLabel()->getString(), "9");
    // Going from two digits to one must leave the right edge at 44, the node's full width.
    EXPECT_FLOAT_EQ(right->getNumLabel()->getBoundingBox().getMaxX(), 44);

    desk->setStartNextLeftTime(0);
    frames(1);
    EXPECT_FALSE(right->isVisible());
    // Reaching zero ends the countdown as well as hiding it: new time on the desk neither shows
    // the node again nor changes its last text.
    desk->setStartNextLeftTime(5);
    frames(1);
    EXPECT_FALSE(right->isVisible());
    EXPECT_EQ(right->getNumLabel()->getString(), "9");

    // The argument to create() picks the alignment: 0 is left, 1 right and 2 centred, at 44 / 2 =
    // 22.
    ReadyCountdownNode* left = ReadyCountdownNode::create(0);
    EXPECT_FLOAT_EQ(left->getNumLabel()->getBoundingBox().getMinX(), 0);
    ReadyCountdownNode* centre = ReadyCountdownNode::create(2);
    EXPECT_FLOAT_EQ(centre->getNumLabel()->getBoundingBox().getMidX(), 22);
}

} // namespace
