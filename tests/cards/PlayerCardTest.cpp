// The player card, the gift panel and the friend request at a three-seat table against the loopback
// dealer (which takes the user's gifts and friend requests and speaks for the scripted seats) and the
// web-service peer; toasts reach the recording Java side.
#include <functional>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/SelectImgButton.h"
#include "e2e/HandDriver.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "gamedialog/AddFriendMessageDialog.h"
#include "gamedialog/GameGiftDialog.h"
#include "gamedialog/GameGiftItem.h"
#include "gamedialog/GameGiftTab.h"
#include "gamedialog/PlayerDialog.h"
#include "gamedialog/PlayerInfoNode.h"
#include "gamedialog/SendGiftNode.h"
#include "gamedialog/SendGiftPlayerNode.h"
#include "jni/TestJvm.h"
#include "manager/GameDialogManager.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "model/BlacklistModel.h"
#include "model/ConfigModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "net/DynamicImage.h"
#include "net/RequestController.h"
#include "peer/WebServicePeer.h"
#include "peer/WireBytes.h"

using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

// The dealer is told to seat these two ids as its scripted players, so together with the user they
// fill the three-seat desk.
constexpr int kLeft = 2001;  // client seat 0 with the user on server seat 0
constexpr int kRight = 2002; // client seat 1
constexpr int kDesk = 61; // public, three seats, level 2
// The first of the seven consecutive ids, 31 to 37, that loadGifts puts at the desk's level. SetUp
// gives the dealer a price for this id alone, so the tests that send a gift send this one.
constexpr int kGiftId = 31;
constexpr int kPrice = 400;
// Ids of the request frames that sent() and requestInt() look up in the dealer's record.
constexpr int kGift = 24000;
constexpr int kAddFriend = 25000;

// Built on the first call and then shared by the tests of the process, which is why SetUp clears
// its script and its received requests before each test.
peer::WebServicePeer& web()
{
    static peer::WebServicePeer instance;
    return instance;
}

// Seats the user with two scripted players and watches three outlets: frames at the dealer,
// commands at the web-service peer and toasts on the Java side. The models, the dialog manager and
// the request controller are singletons that outlive a test, so what a test changes there must be
// set again or undone.
class PlayerCardTest : public e2e::HandDriver {
protected:
    // The order counts: the request controller gets the peer's address before it is used, and the
    // desk and gifts are in the configuration before the user joins that desk. The last step
    // throws away the Java calls made on the way, so toasts() starts from nothing.
    void SetUp() override {
        testjvm::loadJavaSide();
        testjvm::reset();
        HandDriver::SetUp();
        RequestController::TransferSettings settings;
        settings.url = web().url();
        settings.connectTimeoutSeconds = 2;
        settings.transferTimeoutMs = 10000;
        RequestController::getInstance()->setTransferSettings(settings);
        RequestController::getInstance()->reset();
        web().resetScript();
        web().clearReceived();
        loadGifts();
        options.deskConfigId = kDesk;
        options.fee = 0;
        options.botIds = {kLeft, kRight};
        options.turnMillis = 20000;
        options.giftPrices = {{kGiftId, kPrice}};
        openDealer(options);
        join();
        testjvm::takeCalls();
    }
    void TearDown() override {
        // Both ids are released whether or not the test blocked them, so a test that stops at a
        // failed ASSERT between block and unblock leaves no blocked player to the next one.
        for (int uid : {kLeft, kRight}) {
            BlacklistModel::getInstance()->releasePlayerChat(uid);
        }
        HandDriver::TearDown();
        RequestController::getInstance()->reset();
    }
    // Seven gifts at the desk's level (two rows), one of another level.
    static void loadGifts() {
        Json rows = Json::array();
        // Gives ids 31 to 37 at prices 400 to 406, in that display order. Distinct prices make a
        // mix-up of gifts show in the chip counts.
        for (int i = 0; i < 7; ++i) {
            rows.push_back({{"gid", kGiftId + i}, {"level", 2}, {"order", i}, {"price", kPrice + i},
                            {"imageid", "gift_0" + std::to_string(i + 1) + ".png"}, {"validate", 1}});
        }
        // Seven and eight gifts both fill two rows of five, so the row count would not betray this
        // gift on the panel; the count of tapped pictures would, with 8 instead of 7.
        rows.push_back({{"gid", 99}, {"level", 3}, {"order", 0}, {"price", 1}, {"imageid", "gift_09.png"}, {"validate", 1}});
        const Json desk = {{"did", kDesk},         {"type", 1},        {"seat", 3},     {"level", 2},
                           {"smallblind", 100},    {"minbuyin", 1000}, {"maxbuyin", 0}, {"fee", 0},
                           {"validate", 1}};
        ConfigModel::getInstance()->responseLoadConfigs(
            {{"dataversion", 2147483647},
             {"constants", {{"url", Json::object()}}},
             {"data", {{"cfg_desk", Json::array({desk})}, {"cfg_gift", rows}}}});
    }

    // The cast is unchecked: T has to be the class the manager keeps under that id.
    template <typename T>
    static T* dialog(int id) { return static_cast<T*>(GameDialogManager::getInstance()->getDialog(id)); }
    static GameGiftDialog* gifts() { return dialog<GameGiftDialog>(GAME_DIALOG_GIFT); }
    static PlayerDialog* card() { return dialog<PlayerDialog>(GAME_DIALOG_PLAYER); }
    static PlayerInfoNode* info() { return card()->getInfoNode(); }
    static AddFriendMessageDialog* request() {
        return dialog<AddFriendMessageDialog>(GAME_DIALOG_ADD_FRIEND_MESSAGE);
    }
    static Player* player(int uid) { return PlayerModel::getInstance()->getPlayer(uid); }
    static void setUserChips(int64_t chips) { UserModel::getInstance()->getUser()->setCoin(chips); }

    // Sends the touch through the event dispatcher at the node's centre, so hit testing and
    // whatever lies above the node take part, unlike a direct activate(). For a 100 by 40 node the
    // point is (50, 20) in its own space, then converted to world space. Began and ended carry the
    // same touch id, which makes them one tap.
    void tap(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::EventDispatcher* events = director->getEventDispatcher();
        events->dispatchTouchBegan(3, at);
        events->dispatchTouchEnded(3, at);
        frames(0.05f);
    }
    // The count runs from the opening of the dealer and is not reset between steps, so a test that
    // sends twice has to expect the running total.
    size_t sent(int id) const { return dealer->wire().framesWithId(id).size(); }
    // The int at this offset after the request header (user id, session text).
    int requestInt(int id, size_t n, size_t offset) const {
        const std::vector<uint8_t> body = dealer->wire().framesWithId(id).at(n).body;
        // Skips the four bytes of the user id, then walks to the zero that ends the session text.
        // With a three-letter text the zero is at 7, so offset 0 reads from byte 8 and offset 4
        // from byte 12.
        size_t at = 4;
        while (at < body.size() && body[at] != 0) ++at;
        return peer::WireBytes::readInt32(&body.at(at + 1 + offset));
    }
    // Frames of both roads until the web-service peer has a command of that method.
    bool webReceived(const std::string& method, Json* args = nullptr) {
        // Each round first handles the responses that have come in, then sends the queued
        // commands, then searches what the peer holds. Without those two calls here the wait would
        // depend on something else driving the controller.
        return pumpUntil([&] {
            RequestController::getInstance()->handleResponsesInGLThread();
            RequestController::getInstance()->sendCommandsAsync();
            // The search covers everything received since SetUp, so a command that arrived before
            // this call is found too, and the first match is the one whose arguments are handed
            // out.
            for (const auto& request : web().received()) {
                if (!request.json.is_object() || !request.json["args"].contains("commands")) continue;
                for (const auto& command : request.json["args"]["commands"]) {
                    // The default keeps a command without a method from throwing; it just does not
                    // match.
                    if (command.value("method", "") == method) {
                        if (args != nullptr) *args = command["args"];
                        return true;
                    }
                }
            }
            return false;
        }, 5s);
    }
    // Taking the calls empties the record, so a second call returns just the toasts shown since
    // the first. Calls of other kinds taken along with them are dropped.
    static std::vector<std::string> toasts() {
        std::vector<std::string> found;
        for (const std::string& call : testjvm::takeCalls()) {
            // Searching backwards from position 0 can match at the very start alone, which makes
            // this a prefix test.
            if (call.rfind("showToast|", 0) == 0) found.push_back(call);
        }
        return found;
    }
    // Gift icons are kept by client seat, so the user id is first turned into the seat that player
    // holds.
    DynamicImage* giftIcon(int uid) const {
        return PlayerManager::getInstance()->getGiftIcon(player(uid)->getClientSeat());
    }
    void openGifts() {
        // This is a toggle: the gift dialog must be closed beforehand, or the call hides it.
        GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_GIFT);
        frames(0.3f);
    }
};

TEST_F(PlayerCardTest, SendIsOfferedOnlyWhileTheChipsCoverEveryTickedPlayer)
{
    openGifts();
    ASSERT_TRUE(gifts()->getIsShow());
    SendGiftNode* panel = gifts()->getSendGiftNode();
    const std::vector<SendGiftPlayerNode*>& targets = panel->getPlayerNodes();
    // The targets follow client seats, not ids, so the expected id is taken from whoever holds
    // seat 0.
    EXPECT_EQ(targets[0]->getPlayerId(), player(kLeft)->getClientSeat() == 0 ? kLeft : kRight);
    EXPECT_TRUE(targets[0]->isSelected());
    EXPECT_TRUE(targets[1]->isSelected());
    EXPECT_EQ(panel->getGiftTab()->getItems().size(), 2u); // seven gifts of the level, five a row
    EXPECT_FALSE(panel->getSendBtn()->isEnabled()); // no gift chosen yet

    struct Case {
        int64_t chips;
        bool bothTicked;
        bool enabled;
    };
    GameDialogManager::getInstance()->setGiftSelect(0, 0);
    // At 400 a gift, two ticked players cost 800: 800 chips suffice and 799 do not. With one
    // ticked, 799 covers the 400 and 399 misses it by one.
    for (const Case& c : {Case{2 * kPrice, true, true}, Case{2 * kPrice - 1, true, false},
                          Case{2 * kPrice - 1, false, true}, Case{kPrice - 1, false, false}}) {
        SCOPED_TRACE(c.chips);
        setUserChips(c.chips);
        // The first box stays ticked throughout, so this one alone decides whether one gift or two
        // must be paid.
        targets[1]->getCheckBox()->setSelected(c.bothTicked);
        // Called after both the chips and the tick are set, so that the button is judged on the
        // new pair and not on a mix of old and new.
        GameDialogManager::getInstance()->changeSelectPlayer();
        EXPECT_EQ(panel->getSendBtn()->isEnabled(), c.enabled);
    }
    // The card's gift page marks the same gift.
    EXPECT_EQ(card()->getSendGiftNode()->getGiftTab()->getSelectRow(), 0);
    EXPECT_EQ(card()->getSendGiftNode()->getGiftTab()->getSelectColumn(), 0);
}

TEST_F(PlayerCardTest, SendGoesOutOncePerTickedPlayerInSeatOrderAndTheBroadcastMovesChips)
{
    // The client's balance is set to the dealer's figure; otherwise the total that comes back
    // could not be compared with it.
    const int64_t start = options.chips; // as the dealer holds them
    setUserChips(start);
    openGifts();
    GameDialogManager::getInstance()->setGiftSelect(0, 0);
    SendGiftNode* panel = gifts()->getSendGiftNode();
    ASSERT_TRUE(panel->getSendBtn()->isEnabled());
    const int leftSeatUid = panel->getPlayerNodes()[0]->getPlayerId();
    const int rightSeatUid = panel->getPlayerNodes()[1]->getPlayerId();

    panel->getSendBtn()->activate();
    frames(0.3f);
    EXPECT_FALSE(gifts()->getIsShow());
    EXPECT_FALSE(card()->getIsShow());
    // One request leaves for each ticked player, so two frames are awaited before either is read;
    // requestInt throws on an index that has not arrived.
    ASSERT_TRUE(pumpUntil([&] { return sent(kGift) == 2; }, 5s));
    // The first int of the request is the receiver and the second, at offset 4, the gift.
    EXPECT_EQ(requestInt(kGift, 0, 0), leftSeatUid);
    EXPECT_EQ(requestInt(kGift, 1, 0), rightSeatUid);
    EXPECT_EQ(requestInt(kGift, 0, 4), kGiftId);

    // Two gifts at 400 take 800. The wait is for the exact final figure, so the balance after the
    // first gift does not end it.
    ASSERT_TRUE(pumpUntil([&] { return UserModel::getInstance()->getUser()->getCoin() == start - 2 * kPrice; }, 5s));
    // The user's chips are held in two models, and the broadcast has to bring both to the same
    // figure.
    EXPECT_EQ(PlayerModel::getInstance()->getUser()->getCoinNum(), start - 2 * kPrice);
    frames(2.0f); // the flights land
    EXPECT_TRUE(giftIcon(kLeft)->isVisible());
    EXPECT_TRUE(giftIcon(kRight)->isVisible());
    EXPECT_TRUE(dealer->problems().empty());
}

// Touches land where the player sees each gift, on both hosts of the panel.
TEST_F(PlayerCardTest, ATapOnEachGiftChoosesItAndSendByTouchSendsIt)
{
    setUserChips(options.chips);
    // One way to reach the gift panel. The panel is fetched through a function because it is asked
    // for after open has run; requests is how many frames one send adds.
    struct Host {
        const char* name;
        std::function<void()> open;
        std::function<SendGiftNode*()> panel;
        size_t requests;
    };
    const std::vector<Host> hosts = {
        {"gift dialog", [this] { openGifts(); }, [] { return gifts()->getSendGiftNode(); }, 2},
        {"player card",
         [this] {
             GameDialogManager::getInstance()->showPlayerDialog(kLeft);
             frames(0.3f);
             // The card opens on the player's profile, and its send button leads on to the gift
             // page. A send from there still goes to both players, hence the 2 below.
             tap(info()->getSendBtn());
         },
         [] { return card()->getSendGiftNode(); }, 2},
    };
    // The dealer's count carries over from one host to the next: 2 after the first and 4 after the
    // second.
    size_t sentSoFar = 0;
    for (const Host& host : hosts) {
        SCOPED_TRACE(host.name);
        host.open();
        SendGiftNode* panel = host.panel();
        ASSERT_TRUE(panel->isVisible());
        GameGiftTab* grid = panel->getGiftTab();
        int tapped = 0;
        for (GameGiftItem* row : grid->getItems()) {
            for (int column = 0; column < GameGiftItem::COLUMNS; ++column) {
                // Seven gifts fill the first row and two places of the second; the three empty
                // places are passed over.
                if (!row->getPicture(column)->isVisible()) continue;
                tap(row->getPicture(column));
                ASSERT_TRUE(panel->isVisible()) << "a tap on gift " << row->getRow() << "," << column << " closed it";
                EXPECT_EQ(grid->getSelectRow(), row->getRow());
                EXPECT_EQ(grid->getSelectColumn(), column);
                ++tapped;
            }
        }
        EXPECT_EQ(tapped, 7);
        // The loop leaves the last gift chosen, and the dealer was given no price for that one.
        // Going back to the first makes the send one the dealer can charge.
        tap(grid->getItems()[0]->getPicture(0));
        ASSERT_TRUE(panel->getSendBtn()->isEnabled());
        tap(panel->getSendBtn());
        sentSoFar += host.requests;
        ASSERT_TRUE(pumpUntil([&] { return sent(kGift) == sentSoFar; }, 5s));
        // The newest frame is read, index 1 for the first host and 3 for the second.
        EXPECT_EQ(requestInt(kGift, sentSoFar - 1, 4), kGiftId);
        EXPECT_FALSE(gifts()->getIsShow());
        EXPECT_FALSE(card()->getIsShow());
    }
}

TEST_F(PlayerCardTest, TheCardReadsTheProfileAndAddGoesOutOnceForGood)
{
    Player* left = player(kLeft);
    // 45 wins in 150 hands are the 30% expected in the label below.
    left->setWin(45);
    left->setHand(150);
    left->setExp(5);
    left->setExpToNext(0);
    GameDialogManager::getInstance()->showPlayerDialog(kLeft);
    frames(0.3f);
    ASSERT_TRUE(card()->getIsShow());
    EXPECT_EQ(info()->getWinLabel()->getString(), "Win:45(30%)");
    EXPECT_TRUE(info()->getNoBestHandLabel()->isVisible());
    ASSERT_TRUE(info()->getAddBtn()->isEnabled());

    tap(info()->getAddBtn());
    EXPECT_FALSE(info()->getAddBtn()->isEnabled());
    ASSERT_TRUE(pumpUntil([&] { return sent(kAddFriend) == 1; }, 5s));
    EXPECT_EQ(requestInt(kAddFriend, 0, 0), kLeft);
    // The refresh writes the card anew, and it must not offer the request a second time.
    GameDialogManager::getInstance()->refreshPlayerDialogInfo();
    EXPECT_FALSE(info()->getAddBtn()->isEnabled());
    tap(info()->getAddBtn());
    // An absence cannot be waited for, so a stretch of frames gives a second request time to
    // arrive before the count is read.
    frames(0.2f);
    EXPECT_EQ(sent(kAddFriend), 1u);

    // Touching the same seat again closes the card; the user's own card offers nothing.
    GameDialogManager::getInstance()->showPlayerDialog(kLeft);
    frames(0.3f);
    EXPECT_FALSE(card()->getIsShow());
    GameDialogManager::getInstance()->showPlayerDialog(modeltest::kUserId);
    frames(0.3f);
    for (BaseButton* button : {info()->getAddBtn(), info()->getSendBtn(), info()->getBlockBtn(),
                               info()->getReportBtn()}) {
        EXPECT_FALSE(button->isEnabled());
    }
}

TEST_F(PlayerCardTest, AGoneSeatClosesTheCardAndAFreshOneStillOpens)
{
    GameDialogManager::getInstance()->showPlayerDialog(kRight);
    frames(0.3f);
    ASSERT_TRUE(card()->getIsShow());
    // Another seat's avatar moves the open card to that player.
    GameDialogManager::getInstance()->showPlayerDialog(kLeft);
    frames(0.3f);
    ASSERT_TRUE(card()->getIsShow());
    EXPECT_EQ(card()->getPlayerId(), kLeft);
    // The card's tag has to follow the player as well: it holds the client seat of the one shown.
    EXPECT_EQ(card()->getTag(), player(kLeft)->getClientSeat());
    card()->setInfo(nullptr); // the refresh of a player who has left
    // Both the node's visibility and the dialog's own show state have to fall, or the two would
    // disagree when the card is next opened.
    EXPECT_FALSE(card()->isVisible());
    EXPECT_FALSE(card()->getIsShow());
    GameDialogManager::getInstance()->showPlayerDialog(kRight);
    frames(0.3f);
    EXPECT_TRUE(card()->getIsShow());
    EXPECT_TRUE(card()->isVisible());
    EXPECT_EQ(card()->getPlayerId(), kRight);
}

TEST_F(PlayerCardTest, BlockToastsAndAfterwardsHisGiftsMoveChipsWithoutAFlight)
{
    GameDialogManager::getInstance()->showPlayerDialog(kLeft);
    frames(0.3f);
    tap(info()->getBlockBtn());
    EXPECT_TRUE(BlacklistModel::getInstance()->isPlayerChatBlocked(kLeft));
    EXPECT_FALSE(info()->getBlockBtn()->isVisible());
    EXPECT_TRUE(info()->getUnblockBtn()->isVisible());
    const std::string name = player(kLeft)->getPlayerName();
    // Comparing the whole list also proves that the block raised one toast and no more.
    EXPECT_EQ(toasts(), std::vector<std::string>{"showToast|You have blocked " + name +
                                                 ". You won't receive any messages or gifts from this player.|2.0"});

    const int64_t before = player(kLeft)->getCoinNum();
    ASSERT_TRUE(dealer->sendGift(kLeft, kRight, kGiftId));
    // The chips come first: once they have moved, the broadcast has been handled, and the two
    // seconds after it would let a flight land. A hidden icon then means there was no flight, not
    // that the check came too early.
    ASSERT_TRUE(pumpUntil([&] { return player(kLeft)->getCoinNum() == before - kPrice; }, 5s));
    frames(2.0f);
    EXPECT_FALSE(giftIcon(kRight)->isVisible());

    // Released, his next gift flies again.
    tap(info()->getUnblockBtn());
    EXPECT_FALSE(BlacklistModel::getInstance()->isPlayerChatBlocked(kLeft));
    // The block's toast was already taken above, so the one counted here belongs to the release.
    EXPECT_EQ(toasts().size(), 1u);
    ASSERT_TRUE(dealer->sendGift(kLeft, kRight, kGiftId));
    // The starting figure is still the one from before both gifts, so the blocked one counts too:
    // 2 times 400.
    ASSERT_TRUE(pumpUntil([&] { return player(kLeft)->getCoinNum() == before - 2 * kPrice; }, 5s));
    frames(2.0f);
    EXPECT_TRUE(giftIcon(kRight)->isVisible());
}

TEST_F(PlayerCardTest, ReportSendsUserReportAndKeepsTheDefaultAvatar)
{
    player(kRight)->setIcon("1234"); // an uploaded picture may be reported
    GameDialogManager::getInstance()->showPlayerDialog(kRight);
    frames(0.3f);
    ASSERT_TRUE(info()->getReportBtn()->isEnabled());
    tap(info()->getReportBtn());
    EXPECT_FALSE(info()->getReportBtn()->isEnabled());
    // The reported picture is replaced on the client at once, before the web service is awaited.
    EXPECT_EQ(player(kRight)->getIcon(), "99");
    Json args;
    ASSERT_TRUE(webReceived("report", &args));
    // The exact text shows that the reported id, kRight, is the sole argument.
    EXPECT_EQ(args.dump(), R"({"userids":[2002]})");
}

TEST_F(PlayerCardTest, APushedRequestOpensTheAnswerSurvivesBackAndAcceptReachesTheWebService)
{
    dealer->sendAddFriend(kRight);
    ASSERT_TRUE(pumpUntil([&] { return request()->getIsShow(); }, 5s));
    frames(0.6f);
    EXPECT_EQ(request()->getPlayerId(), kRight);
    EXPECT_EQ(request()->getNameLabel()->getString(), player(kRight)->getPlayerName());

    // The back key, the opening of another dialog and a hide-all are tried in turn, with frames
    // afterwards so that a closing would have run its course.
    request()->onKeyReleased(engine::KeyCode::BACK);
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_CHAT);
    GameDialogManager::getInstance()->hideAllDialog();
    frames(0.6f);
    EXPECT_TRUE(request()->getIsShow());
    EXPECT_TRUE(request()->isVisible());

    request()->getAcceptBtn()->activate();
    Json args;
    ASSERT_TRUE(webReceived("agreeFriend", &args));
    // The answer names the player who asked, not the user who accepts.
    EXPECT_EQ(args.dump(), R"({"fromuid":2002})");
    frames(0.6f);
    EXPECT_FALSE(request()->isVisible());
}

} // namespace
