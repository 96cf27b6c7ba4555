/*
 * Runs the whole fantasy layer in a scene: cards are tapped, rows put, and OK, reselect, sort and
 * timeout exercised. The models are filled with a player and a deal, setFantasyData loads them
 * into the layer, and taps then change its arrangement, which the nodes and buttons must follow.
 * Sent requests are recognised by the lines they write to the log, which the fixture collects. The
 * models and the log sink are shared by the whole program, so the fixture clears them around each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/OnOffBtn.h"
#include "common/ToolkitFixture.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "gamescene/FantasyFoulTipDialog.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeBtnBar.h"
#include "gamescene/PokerTypeNode.h"
#include "model/GameDeskModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "resources/Messages.h"
#include "rules/Cards.h"
#include "socket/DeskRequestSender.h"
#include "socket/RequestResponseManager.h"
#include "utils/PokerUtil.h"
#include "utils/Screen.h"

namespace {

using engine::Vec2;

constexpr int kUserId = 1000;
// The text that marks a queued submit in the log; submits() counts the lines containing it.
constexpr const char* kSubmitLine = "Add Request: ClientUserSubmitCardRequest";

// The layer on a 1024 x 614 table, the user seated with a fourteen-card deal; the log is captured to
// read the requests the layer queues.
class FantasyLayerTest : public toolkit::ToolkitFixture {
protected:
    // The sink is in place and the models are cleared before the layer is built, so nothing from
    // an earlier test reaches it.
    void SetUp() override {
        ToolkitFixture::SetUp();
        DeskRequestSender::install();
        engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
        UserModel::getInstance()->initUser(kUserId, "session-1");
        PlayerModel::getInstance()->clearPlayers();
        GameDeskModel::getInstance()->clearAllDeskData();
        GameDeskModel::getInstance()->setGameType(GAME_TYPE_FOURTEEN);
        layer = build();
    }
    void TearDown() override {
        RequestResponseManager::getInstance()->clearRequest();
        PlayerModel::getInstance()->clearPlayers();
        GameDeskModel::getInstance()->clearAllDeskData();
        // The sink captures this fixture, so it must be removed before the fixture is destroyed; a
        // later log line would otherwise write to a dead object.
        engine::Log::setSink(nullptr);
        // One test changes the screen to 1024 x 768, and the next one expects 614 again.
        Screen::init(1024, 614);
        ToolkitFixture::TearDown();
    }

    // Creates a hidden layer in the scene. It uses EXPECT because ASSERT needs a function that
    // returns void. Layout follows the screen size at this moment, so call Screen::init before it.
    FantasyLayer* build() {
        FantasyLayer* made = FantasyLayer::create();
        EXPECT_NE(nullptr, made);
        made->setPosition(Vec2(512, 307));
        made->setVisible(false);
        scene->addChild(made, 11);
        return made;
    }
    // The player must be in the model before setFantasyData, which takes the hand from there. The
    // model owns the player; the returned pointer is valid only until the players are cleared.
    Player* deal(const std::string& cards, bool inFantasy = false) {
        auto player = std::make_unique<Player>(kUserId, 0, 500, PLAYER_STATE_PLAYING);
        player->setPokerDealt(cards::hand(cards));
        player->setInFantasy(inFantasy);
        Player* user = PlayerModel::getInstance()->addPlayer(std::move(player));
        layer->setFantasyData();
        layer->show();
        return user;
    }
    // A real touch at the node's centre, converted through the parent because the box is in the
    // parent's coordinates.
    void tapNode(engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        tap(node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())));
        frames(1);
    }
    // Lowers any raised card, taps the hand cards with these names, then the put button of the row.
    void put(const std::string& names, int row) {
        // After two rows are placed the arrangement may already have raised cards for the third,
        // and tapping them would lower them. Buttons and stages share the index of the card in the
        // hand.
        for (size_t i = 0; i < layer->getArrangement().getHand().size(); ++i) {
            if (layer->getArrangement().getStages()[i] == FantasyArrangement::STAGE_UP) {
                layer->pokerBtnCallback(layer->getPokerButtons()[i]);
            }
        }
        for (const Poker& card : cards::hand(names)) {
            const auto& hand = layer->getArrangement().getHand();
            for (size_t i = 0; i < hand.size(); ++i) {
                // The first card that matches is tapped whatever its stage, so the names must be
                // distinct: a repeated one would lower the card again.
                if (PokerUtil::equal(hand[i], card)) {
                    layer->pokerBtnCallback(layer->getPokerButtons()[i]);
                    break;
                }
            }
        }
        // The row is filled through its button, so the raised cards must first have enabled it.
        tapNode(layer->getPutButtons()[row]);
    }
    std::vector<std::string> submits() const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.find(kSubmitLine) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    FantasyLayer* layer = nullptr;
    // Log lines since the start of the test, in order; a test may clear them to count submits
    // afresh.
    std::vector<std::string> lines;
};

// Gives the lower edge of the node's box, in its parent's coordinates.
float bottomCentreY(engine::Node* node) {
    return node->getBoundingBox().getMinY();
}

// The taller 4:3 screen moves the board, the put buttons and OK up by the same 60 units. The
// positions for 614 are saved first, and a second layer is built after the screen has changed.
TEST_F(FantasyLayerTest, FourThreeWindowLiftsTheBoardAndButtons) {
    const float boardY = bottomCentreY(layer->getBoard());
    const float putY = layer->getPutButtons()[0]->getPositionY();
    const float okY = layer->getOkButton()->getPositionY();
    EXPECT_NEAR(245, boardY, 0.01);
    EXPECT_NEAR(491.6, layer->getPutButtons()[0]->getBoundingBox().getMidY(), 0.01);
    EXPECT_NEAR(291.8, layer->getReSelectButtons()[2]->getBoundingBox().getMidY(), 0.01);

    Screen::init(1024, 768);
    FantasyLayer* tall = build();
    EXPECT_NEAR(boardY + 60, bottomCentreY(tall->getBoard()), 0.01);
    EXPECT_NEAR(putY + 60, tall->getPutButtons()[0]->getPositionY(), 0.01);
    EXPECT_NEAR(okY + 60, tall->getOkButton()->getPositionY(), 0.01);
}

TEST_F(FantasyLayerTest, HandLaysOutOverTheBarWithTouchStrips) {
    deal("As Kd Qc Jh 9s 8d 7c 6h 4s 3d 2c 2h Ts 5d");
    const auto& nodes = layer->getPokerNodes();
    const auto& buttons = layer->getPokerButtons();
    // The cards overlap: thirteen show a strip of one step and the last shows its full 84.6. With
    // a margin of 2 in all, the step is (1024 - 2 - 84.6) / 13 = 72.1, and the row spans 13 steps
    // plus one card, 1022.
    const float step = (1024 - 2 - 84.6f) / 13;
    EXPECT_NEAR(72.1, step, 0.01);
    const engine::Rect first = nodes[0]->getBoundingBox();
    const engine::Rect last = nodes[13]->getBoundingBox();
    EXPECT_NEAR(1022, last.getMaxX() - first.getMinX(), 0.01);
    EXPECT_NEAR(layer->getContentSize().width / 2, (first.getMinX() + last.getMaxX()) / 2, 0.01);
    EXPECT_NEAR(layer->getTypeBar()->getBoundingBox().getMaxY() + 1, first.getMinY(), 0.01);
    // A covered card can be touched only on its visible strip, so its button is one step wide; the
    // last card, with nothing over it, gets a button of full width.
    EXPECT_NEAR(step, buttons[0]->getContentSize().width, 0.01);
    EXPECT_NEAR(84.6, buttons[13]->getContentSize().width, 0.01);
    EXPECT_NEAR(149.2, buttons[13]->getContentSize().height, 0.01);
    EXPECT_NEAR(first.getMinX(), buttons[0]->getBoundingBox().getMinX(), 0.01);

    // Ten cards: a shorter row, still centred, and the spare buttons parked and off.
    put("2c 2h 3d 4s 5d", ROW_BOTTOM);
    // Fourteen cards less five leave nine, at indexes 0 to 8, so index 9 is the first spare node
    // and button.
    ASSERT_EQ(9u, layer->getArrangement().getHand().size());
    const float left = nodes[0]->getBoundingBox().getMinX();
    const float right = nodes[8]->getBoundingBox().getMaxX();
    EXPECT_NEAR(layer->getContentSize().width / 2, (left + right) / 2, 0.01);
    EXPECT_FALSE(nodes[9]->isVisible());
    EXPECT_FALSE(buttons[9]->isEnabled());
    EXPECT_EQ(Vec2(500, 600), buttons[9]->getPosition());
}

// The switch button needs both conditions: a player in fantasyland and the pineapple table. Here
// the player is in fantasyland from the start, so changing the game type alone brings the button
// up.
TEST_F(FantasyLayerTest, LoadingShowsTheHandAndTheSwitchOnlyInFantasylandOfThePineappleTable) {
    deal("As Kd Qc Jh 9s 8d 7c 6h 4s 3d 2c 2h Ts 5d", true);
    EXPECT_FALSE(layer->getSwitchButton()->isVisible());
    for (PokerNode* node : layer->getPokerNodes()) EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(layer->isReady());

    GameDeskModel::getInstance()->setGameType(GAME_TYPE_PINEAPPLE);
    // The game type is read when the data is loaded, so the layer is loaded again after the
    // change.
    layer->setFantasyData();
    EXPECT_TRUE(layer->getSwitchButton()->isVisible());
    tapNode(layer->getSwitchButton());
    EXPECT_FALSE(layer->isVisible());

    // Without a player there is no hand to load. The layer has to clear what it showed before:
    // cards and type buttons disappear, put buttons and OK go off.
    PlayerModel::getInstance()->clearPlayers();
    layer->setFantasyData();
    EXPECT_FALSE(layer->getSwitchButton()->isVisible());
    for (PokerNode* node : layer->getPokerNodes()) EXPECT_FALSE(node->isVisible());
    for (BaseButton* button : layer->getPutButtons()) EXPECT_FALSE(button->isEnabled());
    for (BaseButton* button : layer->getTypeBar()->getButtons()) EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(layer->getOkButton()->isEnabled());
}

TEST_F(FantasyLayerTest, TappingACardRaisesItAndATypeButtonRaisesAGroup) {
    deal("As Kd Qc Jh 9s 8d 7c 6h 4s 3d 2c 2h Ts 5d");
    PokerNode* node = layer->getPokerNodes()[4];
    // All lowered cards share this height, so it also serves as the base for the group raised
    // further down.
    const float lowered = node->getPositionY();
    tapNode(layer->getPokerButtons()[4]);
    EXPECT_NEAR(lowered + 25, node->getPositionY(), 0.01);
    tapNode(layer->getPokerButtons()[4]);
    EXPECT_NEAR(lowered, node->getPositionY(), 0.01);

    BaseButton* pair = layer->getTypeBar()->getButtons()[POKER_TYPE_PAIR];
    ASSERT_TRUE(pair->isVisible());
    // No suit has five cards in this deal, so the flush button is hidden and not merely disabled.
    EXPECT_FALSE(layer->getTypeBar()->getButtons()[POKER_TYPE_FLUSH]->isVisible());
    tapNode(pair);
    EXPECT_EQ(5, layer->getArrangement().getUpPokerNum());
    for (int index : layer->getArrangement().getRaisedGroup()) {
        EXPECT_NEAR(lowered + 25, layer->getPokerNodes()[index]->getPositionY(), 0.01);
    }
    // The five cards of a pair group fit the middle as they are, and the top as well, since a pair
    // group may be cut to three.
    EXPECT_TRUE(layer->getPutButtons()[ROW_TOP]->isEnabled());
    EXPECT_TRUE(layer->getPutButtons()[ROW_MIDDLE]->isEnabled());
}

// The middle holds a flush over a straight at the bottom. OK must show the tip and send nothing;
// the switch in the tip only exchanges the rows, and it takes another OK to send them.
TEST_F(FantasyLayerTest, FoulOnOkIsRepairedBySwitchAndThenSent) {
    deal("2d 3c 4h Ah Kh 9h 7h 5h 9c Ts Jd Qs Kc 2c");
    put("9c Ts Jd Qs Kc", ROW_BOTTOM);
    put("Ah Kh 9h 7h 5h", ROW_MIDDLE);
    put("2d 3c 4h", ROW_TOP);
    EXPECT_TRUE(layer->getOkButton()->isEnabled());
    for (BaseButton* button : layer->getReSelectButtons()) EXPECT_TRUE(button->isVisible());
    // Cell 12 is the last of the bottom row.
    EXPECT_TRUE(layer->getBoard()->pokerIsVisible(12));

    tapNode(layer->getOkButton());
    frames(15);
    ASSERT_TRUE(layer->foulTipDialogIsVisible());
    EXPECT_TRUE(layer->getFoulTip()->getSwitchButton()->isVisible());
    EXPECT_TRUE(submits().empty());
    EXPECT_TRUE(layer->isVisible());

    // A touch on the bare layer closes the tip; a second OK brings it back.
    tap(Vec2(10, 604));
    frames(15);
    EXPECT_FALSE(layer->foulTipDialogIsVisible());
    tapNode(layer->getOkButton());
    frames(15);
    ASSERT_TRUE(layer->foulTipDialogIsVisible());

    tapNode(layer->getFoulTip()->getSwitchButton());
    frames(15);
    EXPECT_FALSE(layer->foulTipDialogIsVisible());
    EXPECT_EQ(POKER_TYPE_FLUSH, PokerUtil::getPokerGroupType(layer->getArrangement().getRow(ROW_BOTTOM)));
    // Cell 8 is the first of the bottom row; after the exchange it shows the ace, 14, that leads
    // the flush.
    EXPECT_EQ(14, layer->getBoard()->getPokerNode(8)->getPokerData().getNum());

    tapNode(layer->getOkButton());
    EXPECT_FALSE(layer->isVisible());
    ASSERT_EQ(1u, submits().size());
    // The player finished the board, so the request is not marked as a timeout.
    EXPECT_NE(std::string::npos, submits()[0].find("isTimeOut : 0 pokerCount : 13"));

    // Once sent, a timeout changes nothing.
    layer->show();
    engine::NotificationCenter::getInstance()->postNotification(Messages::AUTO_SUBMIT_FANTASY);
    EXPECT_EQ(1u, submits().size());
}

// The timeout fills what is missing and sends the board. The mark is 1 when no row had been placed
// and 0 once the player had put any by hand, as in the second half.
TEST_F(FantasyLayerTest, TimeoutFillsSendsAndClosesTheFoulTip) {
    deal("2d 3c 4h Ah Kh 9h 7h 5h 9c Ts Jd Qs Kc 2c");
    engine::NotificationCenter::getInstance()->postNotification(Messages::AUTO_SUBMIT_FANTASY);
    EXPECT_FALSE(layer->isVisible());
    ASSERT_EQ(1u, submits().size());
    EXPECT_NE(std::string::npos, submits()[0].find("isTimeOut : 1 pokerCount : 13"));
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) EXPECT_TRUE(layer->getBoard()->pokerIsVisible(cell));

    // A later hand after one row was put by hand, with the foul tip up.
    lines.clear();
    // Loading again starts a new hand from the same player's cards, although the previous board
    // was already sent.
    layer->setFantasyData();
    layer->show();
    put("2d 3c 2c", ROW_TOP);
    put("Ah Kh 9h 7h 5h", ROW_MIDDLE);
    put("9c Ts Jd Qs Kc", ROW_BOTTOM);
    tapNode(layer->getOkButton());
    frames(15);
    ASSERT_TRUE(layer->foulTipDialogIsVisible());
    engine::NotificationCenter::getInstance()->postNotification(Messages::AUTO_SUBMIT_FANTASY);
    frames(15);
    EXPECT_FALSE(layer->foulTipDialogIsVisible());
    // The OK that raised the tip sent nothing, so the single request here comes from the timeout.
    ASSERT_EQ(1u, submits().size());
    EXPECT_NE(std::string::npos, submits()[0].find("isTimeOut : 0 pokerCount : 13"));
}

TEST_F(FantasyLayerTest, ReselectAndSortReturnCardsToTheHand) {
    deal("As Ks Qs Js Ts 9h 8h 7h 6h 5h Ad Kc 4c 2d");
    tapNode(layer->getTypeBar()->getButtons()[POKER_TYPE_ROYAL_STRAIGHT_FLUSH]);
    tapNode(layer->getPutButtons()[ROW_BOTTOM]);
    EXPECT_NE(nullptr, layer->getBoard()->getPokerTypeNode(ROW_BOTTOM));
    EXPECT_TRUE(layer->getBoard()->getPokerTypeNode(ROW_BOTTOM)->isVisible());
    ASSERT_TRUE(layer->getReSelectButtons()[ROW_BOTTOM]->isVisible());

    tapNode(layer->getReSelectButtons()[ROW_BOTTOM]);
    EXPECT_EQ(14u, layer->getArrangement().getHand().size());
    // Reselect must also empty the cells on the board, and the type label of the row is hidden,
    // not removed.
    EXPECT_FALSE(layer->getBoard()->pokerIsVisible(8));
    EXPECT_FALSE(layer->getBoard()->getPokerTypeNode(ROW_BOTTOM)->isVisible());

    tapNode(layer->getSortButton()->getOnButton());
    EXPECT_EQ(1, layer->getArrangement().getSortType());
    // Sorting by suit puts the five spades, ace to ten, first at indexes 0 to 4. The next check
    // looks at index 4 in the nodes, to show that the display was reordered along with the hand.
    EXPECT_EQ(SUIT_SPADE, layer->getArrangement().getHand()[0].getType());
    EXPECT_EQ(SUIT_SPADE, layer->getPokerNodes()[4]->getPokerData().getType());
}

} // namespace
