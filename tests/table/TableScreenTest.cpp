/*
 * Plays the deals, submits, discards and button actions of a three-player table screen and checks
 * what stands on it at chosen moments. TableScreenTest fills the desk and seats, then rebuild()
 * makes the screen; a test that changes the game type has to rebuild again. DiscardTest goes
 * further and starts its tests with the user's submit made and the discard copy up. Time advances
 * through step() and stepTo(), and the timing tests look shortly before and shortly after the
 * moment at which something should change. Player data goes into the models before the screen call
 * that shows it.
 */
#include "gamescene/MainGameLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/AbondonPokerNodeTest.h"
#include "gamescene/FantasyFoulTipDialog.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/ReadyCountdownNode.h"
#include "gamescene/SendPokerActNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/TextureConstants.h"
#include "table/TableFixture.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kLeft = 2001;  // client seat 0
constexpr int kRight = 2002; // client seat 1

// The third argument is the board cell, -1 while a card has no place yet. The second is the number
// that getNum() returns, from 2 to 14 in these tests.
const std::vector<Poker> kFive = {Poker(3, 14, -1), Poker(2, 13, -1), Poker(1, 12, -1), Poker(0, 11, -1),
                                  Poker(3, 10, -1)};
const std::vector<Poker> kThree = {Poker(3, 9, -1), Poker(2, 8, -1), Poker(1, 7, -1)};

// Builds 14 different cards: i = 0 to 12 give the numbers 2 to 14, and i = 13 wraps to 2 again but
// with first argument 1, where i = 0 had 0.
std::vector<Poker> fourteen()
{
    std::vector<Poker> cards;
    for (int i = 0; i < 14; ++i) {
        cards.emplace_back(i % 4, 2 + i % 13, -1);
    }
    return cards;
}

// The table screen of the table controller, on a pineapple table: the user at the bottom, one
// opponent on each side.
class TableScreenTest : public tabletest::TableFixture {
protected:
    // Desk seats 0, 1 and 2 become client seats 2, 0 and 1 after refreshClientSeats(), which is
    // why the tests address the user as seat 2.
    void SetUp() override {
        TableFixture::SetUp();
        desk = GameDeskModel::getInstance();
        desk->setDeskID(7);
        desk->setGameType(GAME_TYPE_PINEAPPLE);
        user = seat(modeltest::kUserId, 0, PLAYER_STATE_PLAYING);
        left = seat(kLeft, 1, PLAYER_STATE_PLAYING);
        right = seat(kRight, 2, PLAYER_STATE_PLAYING);
        PlayerModel::getInstance()->refreshClientSeats();
        rebuild();
    }
    void TearDown() override {
        MainGameManager::getInstance()->quit();
        TableFixture::TearDown();
    }
    // A new table screen, made after the models are set (it reads the game type when it is built).
    void rebuild() {
        // SetUp comes here before it has a screen, so quit() must also cope with having nothing to
        // close. Node pointers taken from the former screen must be fetched again afterwards.
        MainGameManager::getInstance()->quit();
        screen = MainGameManager::getInstance()->getGameLayer();
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        LayoutUtil::layoutParentCenter(screen, 0, 0); // as the screen flow shows it
        step(tabletest::kFrame);
        screen->resetAll();
    }
    // Time since the last mark, so that a timeline reads as absolute times.
    void stepTo(float at) {
        // step() runs whole frames, so a call rounds to the nearest one: from 1.25 to 1.32 it runs
        // 4 frames, about 0.067 s. Frames run by calling step() directly, as rebuild() does, are
        // not counted in now.
        step(at - now);
        now = at;
    }
    // Cell 18 is the middle of the five hand cells 16 to 20, so i = 2 stands on it and the others
    // spread by stepX. With 100, card 0 stands 200 to its left.
    engine::Vec2 actPoint(int i, float stepX) const {
        return screen->getCellPoint(18) + engine::Vec2((i - 2) * stepX, 0);
    }
    bool actVisible(int i) const { return screen->getSendPokerActNode(i)->isVisible(); }
    // Looked up on each call instead of kept in a field, so that it follows the screen made by
    // rebuild().
    BaseButton* switchBtn() const { return GameButtonManager::getInstance()->getSwitchBtn(); }

    GameDeskModel* desk = nullptr;
    MainGameLayer* screen = nullptr;
    Player* user = nullptr;
    Player* left = nullptr;
    Player* right = nullptr;
    float now = 0;
};

TEST_F(TableScreenTest, FiveCardActOpensTheCardsOnTheFiveHandCells)
{
    screen->sendPokerToUser(kFive);
    // Sprite i lands at 0.15 + 0.1 i and its act card takes its place, face down at 0.9.
    stepTo(0.2f);
    // Sprite 0 landed at 0.15 s, while sprite 1 is due at 0.25 s.
    EXPECT_TRUE(actVisible(0));
    EXPECT_FALSE(actVisible(1));
    EXPECT_FALSE(screen->getPokerSends(2)[0]->isVisible());
    // The last sprite lands at 0.15 + 0.4 = 0.55 s. By now five face-down act cards wait 100
    // apart, while the real hand cards exist but stay hidden.
    stepTo(0.7f);
    for (int i = 0; i < 5; ++i) {
        SendPokerActNode* act = screen->getSendPokerActNode(i);
        EXPECT_TRUE(act->isVisible()) << i;
        EXPECT_FALSE(act->getPokerNode()->isInHand()) << i;
        EXPECT_FLOAT_EQ(act->getScale(), 0.9f) << i;
        EXPECT_EQ(act->getPosition(), actPoint(i, 100)) << i;
        EXPECT_FALSE(screen->getUserPokers()[i]->isVisible()) << i;
    }
    // The act starts at 0.8 (0.5 s of deal, then 0.3 s); no tray, no hint and no card to drag yet.
    SendPokerBgNode* tray = screen->getSendPokerBgNode(2);
    stepTo(1.15f);
    EXPECT_FALSE(tray->isVisible());
    EXPECT_FALSE(screen->getTipLabel()->isVisible());
    EXPECT_FALSE(screen->getSendPokerArmature()->isVisible());
    // The tray comes up between 1.15 and 1.25 s, the flash between 1.25 and 1.32 s, and the hand
    // cards between 1.32 and 1.4 s. Dragging stays locked until the hand cards are there.
    stepTo(1.25f);
    EXPECT_TRUE(tray->isVisible());
    EXPECT_EQ(tray->getPokerNum(), 5);
    EXPECT_FALSE(screen->getSendPokerArmature()->isVisible());
    EXPECT_FALSE(screen->getCanOperate());
    stepTo(1.32f);
    EXPECT_TRUE(screen->getSendPokerArmature()->isVisible());
    EXPECT_TRUE(screen->getSendPokerArmature()->getAnimation()->isPlaying());
    EXPECT_EQ(screen->getSendPokerArmature()->getPosition(), screen->getCellPoint(18));
    // The act cards have closed up from a spacing of 100 to the hand cells, so the hand cards that
    // replace them by 1.4 s appear in the same places.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(screen->getSendPokerActNode(i)->getPosition(), screen->getCellPoint(16 + i)) << i;
    }
    EXPECT_FALSE(screen->getCanOperate());
    stepTo(1.4f);
    for (int i = 0; i < 5; ++i) {
        const PokerNode* card = screen->getUserPokers()[i];
        EXPECT_FALSE(actVisible(i)) << i;
        EXPECT_TRUE(card->isVisible()) << i;
        EXPECT_TRUE(card->isInHand()) << i;
        EXPECT_EQ(card->getPos(), 16 + i);
        EXPECT_EQ(card->getPosition(), screen->getCellPoint(16 + i)) << i;
    }
    EXPECT_TRUE(screen->getCanOperate());
    EXPECT_TRUE(screen->getTipLabel()->isVisible());
    EXPECT_EQ(screen->getTipLabel()->getString(), "Place 5 cards to the slots");
}

TEST_F(TableScreenTest, DiscardRowsActCardsAndFlashTakeTheirDrawingPlaces)
{
    const std::vector<engine::Node*>& children = screen->getChildren();
    // The child list is kept in drawing order, so a higher index means drawn later and on top.
    const auto indexOf = [&children](const engine::Node* node) {
        return static_cast<int>(std::find(children.begin(), children.end(), node) - children.begin());
    };
    // The discard rows right after the fold zone, hidden.
    const int zone = indexOf(screen->getAbondonPokerNode());
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(indexOf(screen->getAbondonPokerTest(side)), zone + 1 + side) << side;
        EXPECT_FALSE(screen->getAbondonPokerTest(side)->isVisible()) << side;
    }
    // The deal flash after the deck pile, then the five act cards above the face-down deal (z-order 1).
    const int flash = indexOf(screen->getSendPokerArmature());
    EXPECT_LT(indexOf(screen->getSendPokerBgNode(2)), flash);
    for (int i = 0; i < 5; ++i) {
        EXPECT_GT(indexOf(screen->getSendPokerActNode(i)), flash) << i;
        EXPECT_EQ(screen->getSendPokerActNode(i)->getLocalZOrder(), 2) << i;
        EXPECT_FALSE(actVisible(i)) << i;
    }
    EXPECT_FALSE(screen->getSendPokerArmature()->isVisible());
}

// The other seats' trays lie in the band of the user's dealt cards: where a parked face-down card
// and a card of the user's overlap, the user's card is drawn over it, in both deals.
TEST_F(TableScreenTest, TheOtherSeatsParkedCardsNeverCoverTheUsersDealtCards)
{
    // The lookup check is an EXPECT because the fatal ASSERT macros cannot be used in a function
    // that returns a value.
    const auto drawnAt = [this](const engine::Node* node) {
        const std::vector<engine::Node*>& children = screen->getChildren();
        const auto at = std::find(children.begin(), children.end(), node);
        EXPECT_NE(at, children.end());
        return at - children.begin();
    };
    struct Deal {
        const std::vector<Poker>& cards;
        bool act; // the five-card act is up, else the hand cards
    } deals[] = {{kFive, true}, {kFive, false}, {kThree, false}};
    // The five-card deal runs twice, once stopping at the act cards and once at the hand cards
    // that follow them. Each run starts on a new screen, so no parked cards carry over.
    for (const Deal& deal : deals) {
        rebuild();
        const int count = static_cast<int>(deal.cards.size());
        screen->sendPoker(0, count);
        screen->sendPoker(1, count);
        screen->sendPokerToUser(deal.cards);
        // The nodes exist as soon as the deal is asked for but are still hidden, so they can be
        // collected before the wait.
        std::vector<const engine::Node*> mine;
        for (int i = 0; i < count; ++i) {
            mine.push_back(deal.act ? static_cast<const engine::Node*>(screen->getSendPokerActNode(i))
                                    : screen->getUserPokers()[i]);
        }
        const auto up = [&] {
            return std::all_of(mine.begin(), mine.end(), [](const engine::Node* card) { return card->isVisible(); });
        };
        // Polls frame by frame because the act cards are up for a short while before the hand
        // cards replace them, and the moment depends on the size of the deal. The limit of 300
        // frames is 5 s.
        for (int frame = 0; frame < 300 && !up(); ++frame) {
            step(tabletest::kFrame);
        }
        ASSERT_TRUE(up()) << count;
        int overlaps = 0;
        for (int seat = 0; seat < 2; ++seat) {
            for (const engine::Sprite* parked : screen->getPokerSends(seat)) {
                ASSERT_TRUE(parked->isVisible());
                for (const engine::Node* card : mine) {
                    // Both boxes are in the screen's coordinates, since these nodes are its direct
                    // children.
                    if (parked->getBoundingBox().intersectsRect(card->getBoundingBox())) {
                        ++overlaps;
                        EXPECT_GT(drawnAt(card), drawnAt(parked)) << count << " cards, seat " << seat;
                    }
                }
            }
        }
        // Without an overlap the loops above would compare nothing and pass, so a layout change
        // that parts the trays from the cards is reported here.
        EXPECT_GT(overlaps, 0) << "the trays no longer reach the user's cards: " << count;
    }
}

TEST_F(TableScreenTest, SeatResetDuringTheActLeavesTheHandClosed)
{
    screen->sendPokerToUser(kFive);
    // The act, begun at 0.8 s, is running and the tray is not up yet. Going on to 1.6 s passes the
    // moment at which the hand would have opened, so a step left over from the act would show.
    stepTo(1.0f);
    screen->resetPlayer(2);
    stepTo(1.6f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(actVisible(i)) << i;
    }
    EXPECT_TRUE(screen->getUserPokers().empty());
    EXPECT_FALSE(screen->getCanOperate());
    EXPECT_FALSE(screen->getTipLabel()->isVisible());
    EXPECT_FALSE(screen->getSendPokerBgNode(2)->isVisible());
    EXPECT_FALSE(screen->getSendPokerArmature()->isVisible());
}

TEST_F(TableScreenTest, SnapshotOpensFiveCardsWithoutTheAct)
{
    // The cards have to be loaded before they are shown. With false the hand opens within the
    // call: no frame runs before the checks.
    screen->setSendPokerDataToUser(kFive);
    screen->showPokerSendUser(false);
    EXPECT_TRUE(screen->getCanOperate());
    EXPECT_TRUE(screen->getSendPokerBgNode(2)->isVisible());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(actVisible(i)) << i;
        EXPECT_EQ(screen->getUserPokers()[i]->getPosition(), screen->getCellPoint(16 + i)) << i;
    }
}

TEST_F(TableScreenTest, OtherSeatsSubmitsFillTheirHiddenDiscardRows)
{
    struct Case {
        int seat;
        Player* player;
    };
    const Poker discard(2, 11, -1);
    for (const Case& c : {Case{0, left}, Case{1, right}}) {
        screen->sendPoker(c.seat, 3);
        step(0.5f);
        // The discard is recorded before showSubmitResult(), which is expected to have filled the
        // row by the time it returns.
        c.player->addPokerAbandoned(discard);
        c.player->setPokerSubmitted({Poker(3, 14, 0), Poker(2, 9, 5)});
        screen->showSubmitResult(c.seat);
        AbondonPokerNodeTest* row = screen->getAbondonPokerTest(c.seat);
        // The row is hidden while its first card counts as visible: isVisible() tells a node's own
        // flag, not whether the node can be seen on screen.
        EXPECT_FALSE(row->isVisible()) << c.seat;
        EXPECT_TRUE(row->getPokerNode(0)->isVisible()) << c.seat;
        EXPECT_EQ(row->getPokerNode(0)->getPokerData().getNum(), 11) << c.seat;
        EXPECT_FALSE(row->getPokerNode(1)->isVisible()) << c.seat;
        // The other side's row is untouched.
        EXPECT_FALSE(screen->getAbondonPokerTest(1 - c.seat)->getPokerNode(1)->isVisible()) << c.seat;
        screen->resetPlayer(c.seat);
        EXPECT_FALSE(row->getPokerNode(0)->isVisible()) << c.seat;
    }
    // The rows hang under their boards.
    for (int side = 0; side < 2; ++side) {
        // With y growing upwards, the row's top edge lies 5 below the board's bottom edge, and
        // both share one vertical centre line.
        const engine::Rect board = screen->getPokerSlotsNode(side)->getBoundingBox();
        const engine::Rect row = screen->getAbondonPokerTest(side)->getBoundingBox();
        EXPECT_FLOAT_EQ(row.getMidX(), board.getMidX()) << side;
        EXPECT_FLOAT_EQ(row.getMaxY(), board.getMinY() - 5) << side;
    }
}

TEST_F(TableScreenTest, RevealedFantasylandCardsFillTheDiscardRowButNotForAWatcher)
{
    left->addPokerAbandoned(Poker(1, 3, -1));
    left->setPokerSubmitted({Poker(3, 14, 0)});
    // Takes a player id, unlike showSubmitResult(), which takes a client seat.
    screen->showSubmitFantasyResult(kLeft);
    EXPECT_TRUE(screen->getAbondonPokerTest(0)->getPokerNode(0)->isVisible());

    right->addPokerAbandoned(Poker(1, 4, -1));
    // The standing state is what keeps the row empty here; the discard itself is recorded just as
    // for the left player.
    right->setState(PLAYER_STATE_STANDING);
    screen->showSubmitFantasyResult(kRight);
    EXPECT_FALSE(screen->getAbondonPokerTest(1)->getPokerNode(0)->isVisible());
}

// Deals three cards, places the first two on the board and submits with OK.
class DiscardTest : public TableScreenTest {
protected:
    // By the pace of the longer deals, 0.1 s a card and then 0.3 s, three cards open at 0.6 s, so
    // 0.65 s is enough before dragging. Cells 8 and 9 take the first two cards; the third stays in
    // the hand and becomes the discard when OK is pressed.
    void SetUp() override {
        TableScreenTest::SetUp();
        screen->sendPokerToUser(kThree);
        step(0.65f);
        ASSERT_TRUE(screen->getCanOperate());
        for (int i = 0; i < 2; ++i) {
            drag(i, 8 + i);
        }
        GameButtonManager::getInstance()->okCallback(nullptr);
        ASSERT_NE(screen->getAbondonPoker(), nullptr);
    }
    // Plays one whole touch through the event dispatcher in world coordinates, from the card's
    // present position to the cell. The wait outlasts SETTLE_TIME, so the card is at rest before
    // the next drag or button press.
    void drag(int i, int cell) {
        engine::EventDispatcher* events = director->getEventDispatcher();
        const engine::Vec2 from = screen->convertToWorldSpace(screen->getUserPokers()[i]->getPosition());
        const engine::Vec2 to = screen->convertToWorldSpace(screen->getCellPoint(cell));
        events->dispatchTouchBegan(1, from);
        events->dispatchTouchMoved(1, to);
        events->dispatchTouchEnded(1, to);
        step(MainGameLayer::SETTLE_TIME + 0.05f);
    }
    // The discard copy's mask: the last child of the copy.
    engine::Scale9Sprite* mask() const {
        // Gives null when the copy has no children or its last child is another kind of node, so a
        // test has to check the result before using it.
        const auto& children = screen->getAbondonPoker()->getChildren();
        return children.empty() ? nullptr : dynamic_cast<engine::Scale9Sprite*>(children.back());
    }
    // The rendered colour of a spot of the card's face clear of its labels.
    engine::Color4B spot(const PokerNode* card) {
        // The image counts rows from the top and the world from the bottom, so y is flipped: with
        // a height of 614, world y 100 is row 513. One world unit is taken as one pixel, so the
        // window must not be scaled.
        const engine::Image frame = director->renderToImage();
        const engine::Size& size = card->getContentSize();
        const engine::Vec2 world = card->convertToWorldSpace(engine::Vec2(size.width * 0.35f, size.height * 0.3f));
        return frame.getPixel(int(world.x), frame.getHeight() - 1 - int(world.y));
    }
    static engine::Color4B maskColour() {
        engine::Image picture;
        // A picture that cannot be loaded yields a default colour instead of stopping the test.
        const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(
            TextureConstants::image::en::loginscene::BLACK);
        return picture.initWithFile(path) ? picture.getPixel(1, 1) : engine::Color4B();
    }
};

TEST_F(DiscardTest, TheFlyingDiscardDimsUnderItsMask)
{
    PokerNode* copy = screen->getAbondonPoker();
    // The undimmed face has to be sampled now, before the accepted submit lays the mask over it.
    const engine::Color4B face = spot(copy);
    user->addPokerAbandoned(copy->getPokerData()); // as the accepted submit records it
    screen->showUserSubmitResult();
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->getOpacity(), 0);
    EXPECT_EQ(mask()->getContentSize(), copy->getContentSize());
    step(0.1f);
    // A linear fade that reached 63 at 0.43 s would stand at about 15 after 0.1 s, so the bound of
    // 30 tells the eased fade apart.
    EXPECT_GT(mask()->getOpacity(), 30); // an exponential ease-out: most of the fade comes first
    step(0.33f);
    EXPECT_NEAR(mask()->getOpacity(), 63, 1);
    // On screen the face is the mask's picture laid over it at that opacity.
    const engine::Color4B shown = spot(copy);
    const engine::Color4B over = maskColour();
    // An opacity of 63 gives an alpha of about 0.25: under a black mask, a channel of 200 would
    // come out near 151.
    const float alpha = mask()->getOpacity() / 255.0f;
    const auto blend = [alpha](uint8_t below, uint8_t above) { return below * (1 - alpha) + above * alpha; };
    EXPECT_NEAR(shown.r, blend(face.r, over.r), 3);
    EXPECT_NEAR(shown.g, blend(face.g, over.g), 3);
    EXPECT_NEAR(shown.b, blend(face.b, over.b), 3);
    // Landed: the copy gives way to the fold zone, which draws the discard dimmed.
    step(0.1f);
    // The flight ends between 0.43 and 0.53 s. From here on copy must not be used, as the screen
    // no longer holds it.
    EXPECT_EQ(screen->getAbondonPoker(), nullptr);
    EXPECT_TRUE(screen->getAbondonPokerNode()->getPokerNode(0)->isVisible());
}

TEST_F(DiscardTest, AcceptWithoutALocalSubmitPlaysNoDiscardFlight)
{
    // SetUp has already pressed OK, so the reset clears that submit. The second hand is dealt but
    // not submitted from this screen, which leaves no discard copy for the accept to fly.
    screen->resetPlayer(2);
    screen->sendPokerToUser(kThree);
    step(0.65f);
    screen->showUserSubmitResult();
    EXPECT_EQ(screen->getAbondonPoker(), nullptr);
}

TEST_F(TableScreenTest, TableButtonsCarryTheirLabels)
{
    GameButtonManager* buttons = GameButtonManager::getInstance();
    struct Case {
        BaseButton* button;
        const char* text;
        float size;
    };
    const Case cases[] = {{buttons->getOkBtn(), "OK", 40},
                          {buttons->getReadyBtn(), "Ready", 38},
                          {buttons->getAutoReadyBtn(), "Ready", 38}};
    for (const Case& c : cases) {
        ASSERT_NE(c.button->getLabel(), nullptr) << c.text;
        EXPECT_EQ(c.button->getLabel()->getString(), c.text);
    }
    // OK and Ready: the label centred and raised; auto-ready: icon on the left, label on the right.
    const engine::Size ok = buttons->getOkBtn()->getContentSize();
    EXPECT_FLOAT_EQ(buttons->getOkBtn()->getLabel()->getBoundingBox().getMidY(), ok.height / 2 + 3);
    const engine::Size ready = buttons->getReadyBtn()->getContentSize();
    EXPECT_FLOAT_EQ(buttons->getReadyBtn()->getLabel()->getBoundingBox().getMidY(), ready.height / 2 + 5);
    BaseButton* autoReady = buttons->getAutoReadyBtn();
    ASSERT_NE(autoReady->getIcon(), nullptr);
    EXPECT_FLOAT_EQ(autoReady->getIcon()->getBoundingBox().getMinX(), 14);
    EXPECT_FLOAT_EQ(autoReady->getLabel()->getBoundingBox().getMaxX(), autoReady->getContentSize().width - 43);

    // The switch button comes last in the menu, so it takes a tap first; hidden until a
    // Fantasyland hand opens.
    BaseButton* sw = switchBtn();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->getParent()->getChildren().back(), sw);
    EXPECT_FALSE(sw->isVisible());
    // The button is placed from the middle of the menu: with a width of 1024 its centre would lie
    // at 512 - 323 = 189.
    const engine::Rect menu = sw->getParent()->getBoundingBox();
    EXPECT_FLOAT_EQ(sw->getBoundingBox().getMidX(), menu.size.width / 2 - 323);
    EXPECT_FLOAT_EQ(sw->getBoundingBox().getMinY(), 40);
}

TEST_F(TableScreenTest, CancelledAutoReadyHandsOverToTheSeatsNextHandCountdown)
{
    // Counts direct children of the screen. The conditional covers the whole && expression, so a
    // visible countdown adds 1 and another child adds 0.
    const auto shownCountdowns = [this] {
        int shown = 0;
        for (const engine::Node* child : screen->getChildren()) {
            shown += dynamic_cast<const ReadyCountdownNode*>(child) != nullptr && child->isVisible() ? 1 : 0;
        }
        return shown;
    };
    MainGameManager::getInstance()->setInGame(true);
    user->setState(PLAYER_STATE_SEATED);
    // The desk's countdown already runs while auto-ready is up, but no countdown node shows it.
    // Cancelling has to bring up exactly one, together with the Ready button.
    desk->startNextCountdown(8);
    GameButtonManager* buttons = GameButtonManager::getInstance();
    buttons->setAutoReadyBtnVisible(true);
    ASSERT_EQ(shownCountdowns(), 0);
    buttons->autoReadyCallback(nullptr);
    EXPECT_EQ(shownCountdowns(), 1);
    EXPECT_TRUE(buttons->getReadyBtn()->isVisible());
}

TEST_F(TableScreenTest, FourteenCardDealOpensTheFantasylandScreenWithItsSwitch)
{
    // Both the Fantasyland flag and the dealt cards are in the user's model before the deal
    // starts, and the arrangement is filled at once although its screen opens after the deal.
    user->setInFantasy(true);
    user->setPokerDealt(fourteen());
    screen->sendPokerToUser(fourteen());
    FantasyLayer* fantasy = screen->getFantasyLayer();
    EXPECT_EQ(fantasy->getArrangement().getHand().size(), 14u); // loaded while still hidden
    EXPECT_FALSE(screen->isFantasyVisible());
    step(1.65f); // 14 x 0.1 s of deal, then 0.3 s
    EXPECT_FALSE(screen->isFantasyVisible());
    // The two checks, at 1.65 and 1.75 s, lie on either side of the opening at 1.4 + 0.3 = 1.7 s.
    step(0.1f);
    EXPECT_TRUE(screen->isFantasyVisible());
    EXPECT_TRUE(MainGameManager::isFantasyVisible());
    EXPECT_TRUE(switchBtn()->isVisible());

    // The arrangement's own switch hides it; the table's switch brings it back.
    fantasy->switchCallback(nullptr);
    EXPECT_FALSE(screen->isFantasyVisible());
    switchBtn()->activate();
    EXPECT_TRUE(screen->isFantasyVisible());

    // The user's seat reset hides the switch and empties the arrangement.
    screen->resetPlayer(2);
    EXPECT_FALSE(switchBtn()->isVisible());
    EXPECT_TRUE(fantasy->getArrangement().getHand().empty());
}

TEST_F(TableScreenTest, FourteenCardTableDealOpensTheScreenWithoutASwitch)
{
    desk->setGameType(GAME_TYPE_FOURTEEN);
    rebuild();
    right->setState(PLAYER_STATE_SEATED); // seat 1 sits this hand out
    user->setPokerDealt(fourteen());
    screen->setSendPokerDataToUser(fourteen());
    // The arguments are the card counts of client seats 0, 1 and 2, then the seat that starts. The
    // screen is due at 28 x 0.07 + 0.3 = 2.26 s, between the checks at 2.2 and 2.3 s.
    screen->sendFantasyPoker(14, 0, 14, 0);
    step(2.2f); // 28 sprites 0.07 s apart, then 0.3 s
    EXPECT_FALSE(screen->isFantasyVisible());
    step(0.1f);
    EXPECT_TRUE(screen->isFantasyVisible());
    EXPECT_FALSE(switchBtn()->isVisible());
}

TEST_F(TableScreenTest, AcceptedFantasylandSubmitClosesTheScreenAndShowsTheBoard)
{
    user->setInFantasy(true);
    user->setPokerDealt(fourteen());
    // Sets up the moment before the accept without playing the deal: the cards are loaded, the
    // Fantasyland screen is open and the switch is shown.
    screen->setSendPokerDataToUser(fourteen());
    screen->setFantasyVisible(true);
    GameButtonManager::getInstance()->setSwitchBtn(true);
    std::vector<Poker> board;
    for (int cell = 0; cell < 13; ++cell) {
        board.emplace_back(cell % 4, 2 + cell, cell);
    }
    user->setPokerSubmitted(board);
    user->addPokerAbandoned(Poker(0, 14, -1));

    // No frame runs before the checks, so closing the screen and filling the board and fold zone
    // must be done when the call returns.
    screen->showUserSubmitFantasyResult();
    EXPECT_FALSE(screen->isFantasyVisible());
    EXPECT_FALSE(switchBtn()->isVisible());
    for (int cell = 0; cell < 13; ++cell) {
        EXPECT_TRUE(screen->getPokerSlotsNode(2)->pokerIsVisible(cell)) << cell;
    }
    const PokerNode* folded = screen->getAbondonPokerNode()->getPokerNode(0);
    EXPECT_TRUE(folded->isVisible());
    EXPECT_EQ(folded->getPokerData().getNum(), 14);
}

TEST_F(TableScreenTest, BackKeyLeavesTheBackMenuClosedWhileTheFoulTipIsUp)
{
    GameDialogManager* dialogs = GameDialogManager::getInstance();
    // The tip is reached through the Fantasyland layer and not by a dialog id, unlike the back
    // menu, yet it has to hold the back key just the same.
    FantasyFoulTipDialog* tip = screen->getFantasyLayer()->getFoulTip();
    screen->setFantasyVisible(true);
    tip->setInfo(0, 1);
    tip->show();
    step(0.3f);
    screen->onKeyReleased(engine::KeyCode::BACK);
    EXPECT_FALSE(dialogs->getDialog(GAME_DIALOG_BACK)->getIsShow());

    // Closing the tip is the one change the test makes before the second press, which shows that
    // the tip held the menu back and not the Fantasyland screen opened above.
    screen->getFantasyLayer()->closeFoulTipDialog();
    step(0.3f);
    screen->onKeyReleased(engine::KeyCode::BACK);
    EXPECT_TRUE(dialogs->getDialog(GAME_DIALOG_BACK)->getIsShow());
}

TEST_F(TableScreenTest, SwitchVisibilityIsANoOpWithoutATable)
{
    // With the table gone there is no screen to pass the call to, so it has to return without
    // effect. TearDown calls quit() once more, so a repeated quit must be harmless too.
    MainGameManager::getInstance()->quit();
    MainGameManager::getInstance()->setFantasyVisible(true);
    EXPECT_FALSE(MainGameManager::isFantasyVisible());
}

} // namespace
