// The pieces the seat controller hangs around the seats of a real table screen: chat bubbles,
// sit-down buttons (whose request goes to the loopback game server), gifts and the user's
// Fantasyland seat.
#include "manager/PlayerManager.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "gamedialog/ChatNode.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PlayerNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/MainGameManager.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "net/DynamicImage.h"
#include "peer/GameServerPeer.h"
#include "peer/WireBytes.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "table/TableFixture.h"
#include "utils/LocalDataManager.h"
#include "support/FramePump.h"

using namespace std::chrono_literals;

namespace {

// The opponents at server seats 1 and 2. With the user at server seat 0, shown at client seat 2,
// they appear at client seats 0 and 1.
constexpr int kLeft = 2001;
constexpr int kRight = 2002;
constexpr int kRose = 7;
constexpr int kRing = 8;
// Has no entry in the gift configuration, so no picture can be found for it.
constexpr int kUnknownGift = 99;

// Two gifts with packaged pictures, and the public three-seat desk of stake 100 (buy-in 2000 to
// 40000) for the sit-down check.
nlohmann::ordered_json giftsAndDesk()
{
    nlohmann::ordered_json desks = nlohmann::ordered_json::array();
    desks.push_back({{"did", 11}, {"type", 1}, {"seat", 3}, {"level", 2}, {"smallblind", 100}, {"minbuyin", 2000},
                     {"maxbuyin", 40000}, {"fee", 0}, {"validate", 1}});
    nlohmann::ordered_json gifts = nlohmann::ordered_json::array();
    gifts.push_back({{"gid", kRose}, {"level", 1}, {"order", 1}, {"price", 10}, {"imageid", "gift_03.png"},
                     {"validate", 1}});
    gifts.push_back({{"gid", kRing}, {"level", 1}, {"order", 2}, {"price", 20}, {"imageid", "gift_05.png"},
                     {"validate", 1}});
    return {{"cfg_gift", gifts}, {"cfg_desk", desks}};
}

// Runs the seat controller against a real table screen. A test fills the player model, has the
// client seats worked out and the screen built, and then calls the controller and moves time on
// with step. Server seats and client seats differ, so each call has to be given the right kind.
// The desk, the configuration and the chat setting are shared singletons that SetUp fills anew.
class SeatTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        loadGifts();
        controller = MainGameManager::getInstance();
        seats = PlayerManager::getInstance();
        desk = GameDeskModel::getInstance();
        desk->setDeskID(7);
        desk->setGameType(GAME_TYPE_PINEAPPLE);
        desk->setDeskState(DESK_STATE_IDLE);
        // The full times of a normal and a Fantasyland turn, in seconds. The timers in the tests
        // start within them, at 15 and 40.
        desk->setNorActionTimeTotal(15);
        desk->setFantasyActionTimeTotal(50);
        LocalDataManager::getInstance()->setChatBubblesEnable(true);
    }
    void TearDown() override {
        controller->quit();
        GameAccountManager::getInstance()->quit();
        // The setting lives in shared local data and one test turns it off, so it is put back for
        // whatever runs next.
        LocalDataManager::getInstance()->setChatBubblesEnable(true);
        TableFixture::TearDown();
    }
    static void loadGifts() {
        nlohmann::ordered_json config = {{"dataversion", 2147483647},
                                         {"constants", {{"url", nlohmann::ordered_json::object()}}},
                                         {"data", giftsAndDesk()}};
        // Goes in through the same entry as a loaded configuration, so gift and buy-in lookups
        // work without a web service.
        ConfigModel::getInstance()->responseLoadConfigs(config);
    }
    // The user at server seat 0 (client seat 2) between two opponents, then the table screen.
    void seatThree() {
        user = seat(modeltest::kUserId, 0);
        left = seat(kLeft, 1);
        right = seat(kRight, 2);
        enterTable();
    }
    void enterTable() {
        // The screen places players by client seat, so those have to be worked out before it is
        // built.
        PlayerModel::getInstance()->refreshClientSeats();
        // Named with its class because this method hides the one it calls; without that it would
        // call itself without end.
        TableFixture::enterTable();
    }
    FantasyLayer* fantasyLayer() const {
        // The layer is a child of the table screen and is recognised by its type. Null means that
        // the screen has none, which callers assert against.
        for (engine::Node* child : controller->getGameLayer()->getChildren()) {
            if (auto* fantasy = dynamic_cast<FantasyLayer*>(child)) {
                return fantasy;
            }
        }
        return nullptr;
    }
    // The texture a packaged gift picture loads, to recognise it on an icon.
    static std::shared_ptr<engine::Texture2D> giftTexture(const char* name) {
        // Textures are compared by pointer, so this works only as long as loading the same picture
        // twice gives the same texture object.
        engine::Sprite* probe = engine::Sprite::create(std::string("image/en/gifts/") + name);
        return probe != nullptr ? probe->getTexture() : nullptr;
    }
    static std::shared_ptr<engine::Texture2D> shownTexture(const DynamicImage* icon) {
        return icon->getPictureSprite() != nullptr ? icon->getPictureSprite()->getTexture() : nullptr;
    }
    int flyingGifts() const {
        int count = 0;
        for (engine::Node* child : controller->getGameLayer()->getChildren()) {
            if (dynamic_cast<DynamicImage*>(child) != nullptr) {
                bool isIcon = false;
                // The icons at the three seats are of the same class and in the same layer as the
                // gifts in flight, so they are left out of the count.
                for (int seat = 0; seat < 3; ++seat) {
                    isIcon = isIcon || child == seats->getGiftIcon(seat);
                }
                count += isIcon ? 0 : 1;
            }
        }
        return count;
    }

    MainGameManager* controller = nullptr;
    PlayerManager* seats = nullptr;
    GameDeskModel* desk = nullptr;
    // Set only by the tests that seat these players; null otherwise. The player model holds the
    // objects, so a pointer must not be used after its player has quit.
    Player* user = nullptr;
    Player* left = nullptr;
    Player* right = nullptr;
};

TEST_F(SeatTest, ChatBubbleRunsItsSixSecondCycleOverTheSender)
{
    seatThree();
    ChatNode* bubble = seats->getChatNode(0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->isVisible());
    seats->showChatNode(0, "hi");
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->getOpacity(), 0);
    EXPECT_EQ(bubble->getLocalZOrder(), 13);
    // 0.55 s is just past the fade in. The next step brings the cycle to 5.45 s, close to the end
    // of the hold, with the bubble still opaque.
    step(0.55f);
    EXPECT_EQ(bubble->getOpacity(), 255);
    step(4.9f);
    EXPECT_EQ(bubble->getOpacity(), 255) << "held for five seconds";

    // A second line restarts the cycle from transparent and holds a full five seconds again.
    seats->showChatNode(0, "again");
    EXPECT_EQ(bubble->getOpacity(), 0);
    // Counted from the first line this would be 10.9 s, long past the end of the cycle, so full
    // opacity proves the restart. Another 0.6 s makes 6.05 s, and the fade out is over.
    step(5.45f);
    EXPECT_EQ(bubble->getOpacity(), 255);
    step(0.6f);
    EXPECT_EQ(bubble->getOpacity(), 0);
    EXPECT_TRUE(bubble->isVisible()) << "the cycle ends visible at opacity 0";

    seats->showChatNode(1, "bye");
    seats->hideAllChatNode();
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FALSE(seats->getChatNode(1)->isVisible());

    // A player leaving takes the bubble along.
    seats->showChatNode(0, "leaving");
    seats->hidePlayer(0);
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(SeatTest, ChatBubbleStaysHiddenWhenOffEmptyOrOutOfGame)
{
    user = seat(modeltest::kUserId, 0);
    left = seat(kLeft, 1);
    enterTable();
    struct Case {
        const char* what;
        int seat;
        bool bubblesOn;
        bool inGame;
    };
    // Each case breaks a single condition and leaves the others in order. With only the user and
    // the left player seated, client seat 1 is the empty one.
    for (const Case& c : {Case{"setting off", 0, false, true}, Case{"empty seat", 1, true, true},
                          Case{"not in game", 0, true, false}, Case{"seat outside 0..2", 3, true, true}}) {
        SCOPED_TRACE(c.what);
        LocalDataManager::getInstance()->setChatBubblesEnable(c.bubblesOn);
        controller->setInGame(c.inGame);
        seats->showChatNode(c.seat, "hello");
        for (int s = 0; s < 3; ++s) {
            EXPECT_FALSE(seats->getChatNode(s)->isVisible()) << "seat " << s;
        }
        // Puts the game state back, so the next case fails to show a bubble for its own reason
        // only.
        controller->setInGame(true);
    }
}

TEST_F(SeatTest, ChatBubbleGoesUnderTheFantasylandScreenWhileItIsUp)
{
    seatThree();
    FantasyLayer* fantasy = fantasyLayer();
    ASSERT_NE(fantasy, nullptr);
    fantasy->setVisible(true);
    seats->showChatNode(2, "over the arrangement");
    // The depth is chosen when a line is shown, 10 with the Fantasyland screen up and 13 without,
    // so the line is sent again after the screen is hidden.
    EXPECT_EQ(seats->getChatNode(2)->getLocalZOrder(), 10);
    fantasy->setVisible(false);
    seats->showChatNode(2, "back at the table");
    EXPECT_EQ(seats->getChatNode(2)->getLocalZOrder(), 13);
}

TEST_F(SeatTest, ChatBubbleWidthFollowsTheText)
{
    ChatNode* bubble = ChatNode::create(1);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getAnchorPoint(), engine::Vec2(1, 0)) << "a mirrored bubble grows leftwards";
    bubble->setString("a");
    const float lineHeight = bubble->getLabel()->getContentSize().height;
    // One letter is narrower than the bubble's minimum width of 50, so that minimum shows here;
    // the height is one line of text plus 29.
    EXPECT_EQ(bubble->getContentSize(), engine::Size(50, lineHeight + 29));

    bubble->setString(std::string(80, 'w'));
    EXPECT_EQ(bubble->getLabel()->getDimensions().width, 205) << "wrapped at 205 px";
    // The widest bubble is the 205 px label plus 16 px. Longer text adds lines, so the height
    // grows instead.
    EXPECT_LE(bubble->getContentSize().width, 221);
    EXPECT_GT(bubble->getContentSize().height, lineHeight + 29);
}

TEST_F(SeatTest, SitDownButtonsFollowTheSeatsWhileTheUserStands)
{
    user = watcher(modeltest::kUserId);
    left = seat(kLeft, 1);
    enterTable();
    // Three seats, stake 100 and 5000 chips satisfy every condition for the buttons; the cases
    // below then spoil one at a time.
    desk->setSeat(3);
    desk->setStake(100);
    UserModel::getInstance()->getUser()->setCoin(5000);
    // A null entry is an empty client seat, exactly where a button is expected.
    const Player* at[3] = {PlayerModel::getInstance()->getPlayerByClientSeat(0),
                           PlayerModel::getInstance()->getPlayerByClientSeat(1),
                           PlayerModel::getInstance()->getPlayerByClientSeat(2)};
    seats->refreshSitDownBtns();
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(seats->getSitDownBtn(s)->isVisible(), at[s] == nullptr);
        EXPECT_EQ(seats->getSitDownBtn(s)->isEnabled(), at[s] == nullptr);
    }

    // Chips outside the desk's buy-in range, a full desk or a seated user: no buttons.
    struct Case {
        const char* what;
        int64_t chips;
        int seatsAtDesk;
        int state;
    };
    for (const Case& c : {Case{"below the minimum", 1999, 3, PLAYER_STATE_STANDING},
                          Case{"above the maximum", 40001, 3, PLAYER_STATE_STANDING},
                          Case{"desk full", 5000, 1, PLAYER_STATE_STANDING},
                          Case{"user seated", 5000, 3, PLAYER_STATE_SEATED}}) {
        SCOPED_TRACE(c.what);
        // Brings the buttons up first. Without this they would still be hidden from the case
        // before, and the check would pass even if the condition had no effect.
        seats->refreshSitDownBtns();
        UserModel::getInstance()->getUser()->setCoin(c.chips);
        desk->setSeat(c.seatsAtDesk);
        user->setState(c.state);
        seats->refreshSitDownBtns();
        for (int s = 0; s < 3; ++s) {
            EXPECT_FALSE(seats->getSitDownBtn(s)->isVisible()) << "seat " << s;
        }
        UserModel::getInstance()->getUser()->setCoin(5000);
        desk->setSeat(3);
        user->setState(PLAYER_STATE_STANDING);
    }

    // A player taking an empty seat hides that seat's button; one leaving brings it back.
    seats->refreshSitDownBtns();
    Player* newcomer = seat(kRight, 2);
    PlayerModel::getInstance()->refreshClientSeats();
    const int taken = newcomer->getClientSeat();
    controller->newPlayer(kRight);
    EXPECT_FALSE(seats->getSitDownBtn(taken)->isVisible());
    // Read before the quit, because the player is removed from the model by it and the pointer
    // must not be used afterwards.
    const int leftSeat = left->getClientSeat();
    PlayerModel::getInstance()->playerQuit(kLeft);
    controller->playerQuitResponsed(1);
    EXPECT_TRUE(seats->getSitDownBtn(leftSeat)->isVisible());
}

// Adds a live game-server connection to the seat tests, as pressing a sit-down button sends a
// request. The connection stands before the test body starts and is closed before the table is
// taken down.
class SitDownRequestTest : public SeatTest {
protected:
    void SetUp() override {
        SeatTest::SetUp();
        server.answerPing(1);
        RequestResponseManager::getInstance()->setServer("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([] { return RequestResponseManager::getInstance()->isConnected(); }));
    }
    void TearDown() override {
        RequestResponseManager::getInstance()->reset();
        // Frames are pumped while waiting, so messages still on their way are handled while the
        // managers exist.
        pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); });
        SeatTest::TearDown();
    }
    bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::pumpUntil(
            [this] {
                SocketResponseManager::getInstance()->dealResponsesInGLThread();
                director->mainLoop(tabletest::kFrame);
            },
            done);
    }

    peer::GameServerPeer server;
};

TEST_F(SitDownRequestTest, TheButtonSendsTheSitDownRequestAndHidesEveryButton)
{
    user = watcher(modeltest::kUserId);
    left = seat(kLeft, 1);
    enterTable();
    desk->setSeat(3);
    desk->setStake(100);
    UserModel::getInstance()->getUser()->setCoin(5000);
    seats->refreshSitDownBtns();
    int empty = -1;
    // Ends at the first visible button; empty stays -1 if there is none, and the assertion after
    // the loop catches that.
    for (int s = 0; s < 3 && empty < 0; ++s) {
        empty = seats->getSitDownBtn(s)->isVisible() ? s : -1;
    }
    ASSERT_GE(empty, 0);
    seats->getSitDownBtn(empty)->activate();
    // Checked before any frame is pumped: the buttons go at the press and not at the server's
    // answer, so a second press can't send a second request.
    for (int s = 0; s < 3; ++s) {
        EXPECT_FALSE(seats->getSitDownBtn(s)->isVisible());
    }
    ASSERT_TRUE(pumpUntil([this] { return !server.framesWithId(18005).empty(); }));
    peer::WireBytes expected;
    expected.int32(modeltest::kUserId).text("session-1");
    // The body holds only the user id and the session text. The seat that was pressed isn't part
    // of the request.
    EXPECT_EQ(server.framesWithId(18005).front().body, expected.bytes());
}

TEST_F(SeatTest, AGiftFlightEndsWithTheReceiversIcon)
{
    seatThree();
    const int to = right->getClientSeat();
    left->setCoinNum(321);
    // The game controller takes server seats here, while the seat controller's own sendGift, used
    // in the next tests, takes client seats.
    controller->sendGift(left->getSeat(), right->getSeat(), kRose); // server seats
    EXPECT_EQ(seats->getPlayerNode(kLeft)->getCoin(), 321) << "the sender's chips first";
    // One picture is under way and the receiver's icon stays hidden until it arrives; 0.6 s is
    // enough for the whole flight.
    EXPECT_EQ(flyingGifts(), 1);
    EXPECT_FALSE(seats->getGiftIcon(to)->isVisible());
    step(0.6f);
    EXPECT_EQ(flyingGifts(), 0);
    DynamicImage* icon = seats->getGiftIcon(to);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(shownTexture(icon), giftTexture("gift_03.png"));
}

TEST_F(SeatTest, AGiftFromAWatcherShowsAtOnceAndAnUnknownOneFliesThePlaceholderOnly)
{
    seatThree();
    const int to = left->getClientSeat();
    // A sender seat of -1 stands for a watcher. There is no place to fly from, so the icon appears
    // within the call.
    seats->sendGift(controller->getGameLayer(), -1, to, kRing);
    EXPECT_EQ(flyingGifts(), 0);
    EXPECT_TRUE(seats->getGiftIcon(to)->isVisible());
    EXPECT_EQ(shownTexture(seats->getGiftIcon(to)), giftTexture("gift_05.png"));

    const int other = right->getClientSeat();
    // The same unknown gift is sent twice. From a watcher it leaves no trace; from a seat a
    // placeholder flies, but no icon remains at the end.
    seats->sendGift(controller->getGameLayer(), -1, other, kUnknownGift);
    EXPECT_FALSE(seats->getGiftIcon(other)->isVisible());
    seats->sendGift(controller->getGameLayer(), to, other, kUnknownGift);
    EXPECT_EQ(flyingGifts(), 1) << "the placeholder still flies";
    step(0.6f);
    EXPECT_EQ(flyingGifts(), 0);
    EXPECT_FALSE(seats->getGiftIcon(other)->isVisible());
}

TEST_F(SeatTest, AGiftToASeatEmptiedDuringTheFlightLeavesNothing)
{
    seatThree();
    const int to = right->getClientSeat();
    seats->sendGift(controller->getGameLayer(), left->getClientSeat(), to, kRose);
    step(0.2f);
    // The seat empties 0.2 s into the flight. After 0.5 s more the flight is over, and its end
    // must not bring up an icon at a seat that no longer has a player.
    seats->hidePlayer(to);
    step(0.5f);
    EXPECT_EQ(flyingGifts(), 0);
    EXPECT_FALSE(seats->getGiftIcon(to)->isVisible());
}

TEST_F(SeatTest, ShowingAPlayerRestoresTheGiftOfOpponentSeatsOnly)
{
    seatThree();
    for (Player* player : {user, left, right}) {
        player->setReceiveGiftId(kRose);
    }
    for (Player* player : {user, left, right}) {
        // Hiding clears the icon, so what is visible after showPlayer was restored from the gift
        // id in the player model. Client seat 2, the user's own, is left without.
        seats->hidePlayer(player->getClientSeat());
        seats->showPlayer(player->getPlayerID());
        SCOPED_TRACE(player->getClientSeat());
        EXPECT_EQ(seats->getGiftIcon(player->getClientSeat())->isVisible(), player->getClientSeat() != 2);
    }
}

TEST_F(SeatTest, TheFantasylandSeatFollowsTheUsersChipsAndTimer)
{
    seatThree();
    PlayerNode* fantasySeat = seats->getFantasyPlayerNode();
    ASSERT_NE(fantasySeat, nullptr);
    EXPECT_EQ(fantasySeat->getPlayerId(), modeltest::kUserId) << "filled when the table was rebuilt";

    user->setCoinNum(4321);
    // Both refresh calls, the one for the user alone and the one for the players, have to reach
    // the Fantasyland seat as well as the table seat; a different amount is used for each.
    seats->refreshUserCoinNum();
    EXPECT_EQ(fantasySeat->getCoin(), 4321);
    user->setCoinNum(1234);
    seats->refreshPlayerCoinNum();
    EXPECT_EQ(fantasySeat->getCoin(), 1234);

    // Not in Fantasyland: only the table seat counts down.
    user->setSubmitLeftTime(15);
    seats->startCountDown(modeltest::kUserId);
    EXPECT_FALSE(fantasySeat->getRing(0)->isVisible());
    seats->stopCountDown(modeltest::kUserId);

    // This flag makes startCountDown run the Fantasyland ring too. It starts from the 40 s left to
    // submit, not from the 50 s total.
    user->setInFantasy(true);
    user->setSubmitLeftTime(40);
    seats->startCountDown(modeltest::kUserId);
    EXPECT_TRUE(fantasySeat->getRing(0)->isVisible());
    EXPECT_FLOAT_EQ(fantasySeat->getLeftTime(), 40);
    step(1);
    EXPECT_NEAR(fantasySeat->getLeftTime(), 39, 0.05f);
    seats->stopCountDown(modeltest::kUserId);
    EXPECT_FALSE(fantasySeat->getRing(0)->isVisible());
    // The ring is hidden already; another second without change shows that the timer itself has
    // stopped and not just its picture.
    step(1);
    EXPECT_NEAR(fantasySeat->getLeftTime(), 39, 0.05f) << "stopped";

    // Another player's timer leaves the user's Fantasyland seat alone.
    left->setSubmitLeftTime(15);
    seats->startCountDown(kLeft);
    EXPECT_FALSE(fantasySeat->getRing(0)->isVisible());
}

TEST_F(SeatTest, RefreshPlayersReshowsASeatWhoseNodeShowsAPlayerWhoLeft)
{
    seatThree();
    PlayerNode* leftSeat = seats->getSeatNode(0);
    ASSERT_TRUE(leftSeat->isVisible());
    ASSERT_EQ(leftSeat->getPlayerId(), kLeft);
    // The left player leaves and a newcomer takes the seat while the node still shows the old id.
    PlayerModel::getInstance()->playerQuit(kLeft);
    constexpr int kNewcomer = 2003;
    // Takes the same server seat 1 and so the same node. The ready state differs from that of the
    // player before, so the mark below proves that the whole seat was filled again and not only
    // the id.
    seat(kNewcomer, 1, PLAYER_STATE_READY);
    PlayerModel::getInstance()->playerQuit(kRight);
    PlayerModel::getInstance()->refreshClientSeats();
    seats->refreshPlayers();
    EXPECT_TRUE(leftSeat->isVisible());
    EXPECT_EQ(leftSeat->getPlayerId(), kNewcomer);
    EXPECT_TRUE(seats->readyMarkIsVisible(0)) << "shown afresh, with the newcomer's state";
    EXPECT_FALSE(seats->getSeatNode(1)->isVisible()) << "the emptied seat";
    EXPECT_TRUE(seats->getSeatNode(2)->isVisible());
}

TEST_F(SeatTest, TheUsersNextHandDigitsWaitWhileTheAutoReadyButtonIsUp)
{
    seatThree();
    // The desk's countdown has to be running before the seats can show its digits.
    desk->startNextCountdown(10);
    GameButtonManager::getInstance()->setAutoReadyBtnVisible(true);
    seats->startNextCountdown(modeltest::kUserId);
    seats->startNextCountdown(kLeft);
    EXPECT_FALSE(seats->nextCountdownIsVisible(2));
    EXPECT_TRUE(seats->nextCountdownIsVisible(0));

    // The digits are asked for again after the button is hidden, and only then are they expected
    // at the user's seat. The opponent's were not held back at any point.
    GameButtonManager::getInstance()->setAutoReadyBtnVisible(false);
    seats->startNextCountdown(modeltest::kUserId);
    EXPECT_TRUE(seats->nextCountdownIsVisible(2));
}

} // namespace
