// Two players on the local servers: B is the whole client (its lobby, models, flag poll, request
// road and socket road); A is a second client speaking the same web-service batches and game-server
// frames itself. A finds B by name and asks for its friendship, B's lobby lights within one poll and
// B accepts; A's message and gift reach B, who reads it and opens the gift; A makes a private room
// with a password and invites B, B is refused with a wrong password and joins with the right one;
// both play a hand there; B's profile shows its best hand and B's mission pays once.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "BatchClient.h"
#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "RewardService.h"
#include "SocialService.h"
#include "WireBodyReader.h"
#include "WireClient.h"
#include "app/AppFixture.h"
#include "app/LayerSwitchManager.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "common/NotificationDialog.h"
#include "engine/Label.h"
#include "hall/BestHandNode.h"
#include "hall/HallLayer.h"
#include "hall/ShiningNode.h"
#include "hall/UserInfoDialog.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "manager/MainGameManager.h"
#include "model/FlagModel.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/LoginModel.h"
#include "model/MessageData.h"
#include "model/MessageModel.h"
#include "model/MissionModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "model/PrivateInviteData.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/RoundPlacement.h"
#include "peer/WireBytes.h"
#include "socket/RequestResponseManager.h"
#include "support/TemporaryFolder.h"
#include "utils/LocalDataManager.h"

using namespace std::chrono_literals;
using localserver::LocalStore;
using localtest::BatchClient;
using localtest::WireBodyReader;
using localtest::WireClient;
using peer::WireBytes;
using Json = nlohmann::ordered_json;

namespace {

// A's seat: a connection of its own that sits down (or makes a room) and plays each round as it is
// dealt (the first five cards to the bottom row, then two of each three to the top and middle rows).
class WirePlayer {
public:
    WirePlayer(const BatchClient::Player& player, unsigned short port)
        : uid_(player.uid), session_(player.session), client_(port)
    {
        client_.send(frame(10000, WireBytes().int64(0)));
    }
    ~WirePlayer()
    {
        stop_ = true;
        if (player_.joinable()) {
            player_.join();
        }
    }
    bool sit()
    {
        client_.send(frame(12000, WireBytes()));
        return client_.connected() && client_.next(12001).has_value();
    }
    bool make(int stake, const std::string& cipher, int invited)
    {
        client_.send(frame(18009, WireBytes().int32(stake).text(cipher).int32(1).int32(invited)));
        return client_.connected() && client_.next(12001).has_value();
    }
    // Ready, then the rest of the hand from this round on a thread of its own while the other client
    // plays; firstRound() plays its first round here and now.
    bool firstRound()
    {
        client_.send(frame(19000, WireBytes().int64(0)));
        return playRound(1);
    }
    void playTheRest()
    {
        player_ = std::thread([this] {
            for (int round = 2; round <= 5 && !stop_;) {
                round += playRound(round) ? 1 : 0;
            }
            played_ = !stop_;
        });
    }
    void playAHand()
    {
        player_ = std::thread([this] {
            client_.send(frame(19000, WireBytes().int64(0)));
            nextCell_ = 0;
            for (int round = 1; round <= 5 && !stop_;) {
                round += playRound(round) ? 1 : 0;
            }
            played_ = !stop_;
        });
    }
    void join()
    {
        if (player_.joinable()) {
            player_.join();
        }
    }
    bool played() const { return played_; }

private:
    std::vector<uint8_t> frame(int32_t id, WireBytes& rest) const
    {
        WireBytes body;
        body.int32(uid_).text(session_);
        std::vector<uint8_t> bytes = body.bytes();
        const std::vector<uint8_t> more = rest.bytes();
        bytes.insert(bytes.end(), more.begin(), more.end());
        return WireBytes::frame(id, bytes);
    }
    std::vector<uint8_t> frame(int32_t id, WireBytes&& rest) const { return frame(id, rest); }
    // False when no deal of this round came within a second.
    bool playRound(int round)
    {
        const std::optional<localtest::WireFrame> dealt = client_.next(14001, 1s);
        if (!dealt) {
            return false;
        }
        WireBodyReader body(dealt->body);
        body.int8();
        if (body.int32() != uid_ || body.int32() != round) {
            return false;
        }
        WireBytes submit;
        peer::placeRoundCards(submit, body, round, nextCell_);
        client_.send(frame(15000, submit));
        return true;
    }

    int uid_;
    std::string session_;
    WireClient client_;
    int nextCell_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> played_{false};
    std::thread player_;
};

class LocalWholeRoadTest : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        std::string error;
        store = LocalStore::open(folder.path() + "players.sqlite", error);
        ASSERT_NE(store, nullptr) << error;
        games = std::make_unique<localserver::LocalGameServer>(*store);
        web = std::make_unique<localserver::LocalWebService>(*store, *games, 0);
        batches = std::make_unique<BatchClient>(web->port());
        GameModel::getInstance()->clearAllGameData();
        GameModel::getInstance()->setFinishPineappleTutorial(true);
        GameModel::getInstance()->setFinishFantasyTutorial(true);
        HallAutoShowManager::getInstance()->leaveHall();
        RequestController::TransferSettings transfer = RequestController::getInstance()->getTransferSettings();
        transfer.url = web->url();
        RequestController::getInstance()->setTransferSettings(transfer);
        RequestController::getInstance()->reset();
        RequestResponseManager::getInstance()->onResume();
        LocalDataManager::getInstance()->saveConfigVersion(0);
        LoginManager::getInstance()->initManager();
        HallManager::getInstance()->initManager();
        HallManager::getInstance()->setNeedTipEditUserInfo(false);
        UpdaterManager::getInstance()->start();
    }
    void TearDown() override
    {
        leaveTheServers();
        LoginManager::getInstance()->quit();
        FlagModel::getInstance()->onPause();
        web.reset();
        games.reset();
        store.reset();
        AppFixture::TearDown();
    }

    // B through the login screen's guest road to the lobby.
    int logInB()
    {
        LocalDataManager::getInstance()->saveDeviceID("whole-road-b");
        VespraManager::getInstance()->quitToLogin(true);
        frames(2);
        LoginModel::getInstance()->loginAsGuest();
        EXPECT_TRUE(framesUntil([] { return VespraManager::getInstance()->getCurLayerId() == LAYER_ID_HALL; }));
        frames(45);
        FlagModel::getInstance()->onResume();
        return UserModel::getInstance()->getUser()->getUserID();
    }
    // Periods of B's poller with nothing happening elsewhere, so that the next period polls (a period
    // that handled another batch's reply does not).
    void quietPolls()
    {
        for (int i = 0; i < 2; ++i) {
            FlagModel::getInstance()->stepClock(FlagModel::POLL_PERIOD_MS);
            frames(30);
        }
    }
    // One poll period of B's flag poller, then frames until the condition holds.
    bool afterOnePoll(const std::function<bool()>& done)
    {
        FlagModel::getInstance()->stepClock(FlagModel::POLL_PERIOD_MS);
        return framesUntil(done, 10s);
    }
    // B plays its hand by its turn timer, twenty seconds of game time a round: frames back to back,
    // since with a pause after each frame the hand's 6000 frames take seconds of wall time.
    bool framesUntilTheHandIsStored(const std::function<bool()>& done)
    {
        return framesUntil(done, 120s, 0us);
    }
    int64_t chips(int uid) { return store->byUid(uid)->chips; }

    testsupport::TemporaryFolder folder{"quintara-whole-road"};
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<localserver::LocalGameServer> games;
    std::unique_ptr<localserver::LocalWebService> web;
    std::unique_ptr<BatchClient> batches;
};

TEST_F(LocalWholeRoadTest, TwoPlayersBefriendTalkGiveMeetInAPrivateRoomAndPlay)
{
    const BatchClient::Player a = batches->login("whole-road-a");
    const int b = logInB();
    UserModel::getInstance()->changeName("Bramble");
    ASSERT_TRUE(framesUntil([b, this] { return store->byUid(b)->name == "Bramble"; }));

    // A finds B by a part of its name and asks; B's lobby lights from the next poll and B accepts.
    const Json found = batches->call(a, "User/searchUser", {{"name", "bram"}}).result;
    ASSERT_EQ(found.size(), 1u) << found.dump();
    ASSERT_EQ(found[0].value("userid", 0), b);
    quietPolls();
    ASSERT_EQ(batches->call(a, "Social/addFriend", {{"touid", b}}).code(), 0);
    HallLayer* lobby = HallManager::getInstance()->getHallLayer();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->getMessageShining()->isVisible());
    ASSERT_TRUE(afterOnePoll([lobby] { return lobby->getMessageShining()->isVisible(); }));
    ASSERT_NE(FriendModel::getInstance()->getAddFriend(a.uid), nullptr);
    FriendModel::getInstance()->agreeFriend(a.uid);
    ASSERT_TRUE(framesUntil([&a] { return FriendModel::getInstance()->isFriend(a.uid); }));

    // A's message and gift: B reads the one and opens the other, and the chips move in the store.
    ASSERT_EQ(batches->call(a, "Social/loadFriend").result.size(), 1u);
    ASSERT_EQ(batches->call(a, "Social/sendMessage", {{"touid", b}, {"message", "Fancy a game?"}}).code(), 0);
    ASSERT_EQ(batches->call(a, "Social/sendGift", {{"touid", b}}).code(), 0);
    const int64_t bBefore = chips(b);
    quietPolls();
    ASSERT_TRUE(afterOnePoll([&a] {
        const MessageData* talk = MessageModel::getInstance()->getMessage(a.uid);
        return talk != nullptr && !talk->getSingleMsgs().empty() && FriendModel::getInstance()->getGift(a.uid) != nullptr;
    }));
    EXPECT_EQ(MessageModel::getInstance()->getMessage(a.uid)->getSingleMsgs().back()->getContent(), "Fancy a game?");
    FriendModel::getInstance()->receiveGift(a.uid);
    ASSERT_TRUE(framesUntil([&] { return UserModel::getInstance()->getUser()->getCoin() == bBefore + 500; }));
    EXPECT_EQ(chips(b), bBefore + localserver::SocialService::kGiftChips);
    EXPECT_EQ(chips(a.uid), LocalStore::kStartingChips - localserver::SocialService::kGiftChips);

    // A's private room with a password, B invited: the invitation comes with the next poll.
    const Json made = batches->call(a, "Game/createDesk", {{"did", 31}, {"smallblind", 100}}).result;
    ASSERT_EQ(made.value("errorcode", -1), 0) << made.dump();
    WirePlayer owner(a, made.value("port", 0));
    quietPolls();
    ASSERT_TRUE(owner.make(100, "larch", b));
    ASSERT_TRUE(afterOnePoll([] { return GameModel::getInstance()->getFrontInviteData() != nullptr; }));
    const PrivateInviteData invite = *GameModel::getInstance()->getFrontInviteData();
    EXPECT_EQ(invite.getFromUid(), a.uid);

    // A wrong password is refused with its notice; the right one seats B.
    GameModel::getInstance()->joinPrivateDesk(invite.getServerHost(), invite.getServerPort(), invite.getDeskConfigId(),
                                              invite.getDeskId(), "birch");
    ASSERT_TRUE(framesUntil([lobby] {
        return lobby->notificationIsVisible() && lobby->getNotificationDialog()->getType() == NOTICE_CIPHER_WRONG;
    }));
    lobby->getNotificationDialog()->hide();
    drainNotices();
    EXPECT_FALSE(MainGameManager::getInstance()->getInGame());
    GameModel::getInstance()->joinPrivateDesk(invite.getServerHost(), invite.getServerPort(), invite.getDeskConfigId(),
                                              invite.getDeskId(), invite.getCipher());
    ASSERT_TRUE(framesUntil([] { return MainGameManager::getInstance()->getInGame(); }));

    // Both play a hand: A by its frames, B by its client's turn timer.
    owner.playAHand();
    ASSERT_TRUE(framesUntilTheHandIsStored([&] { return store->byUid(b)->hands == 1 && store->byUid(a.uid)->hands == 1; }));
    EXPECT_TRUE(owner.played());

    // Back in the lobby: the profile shows the best hand, the hand's mission pays once.
    MainGameManager::getInstance()->quit();
    VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
    frames(45);
    GameModel::getInstance()->loadAfterDesk();
    // The table's own player-info reply may already have filled the best hand; the mission list
    // comes only with the after-table reply (or a mission load the flags ask for after the hand).
    ASSERT_TRUE(framesUntil([] {
        const MissionData* daily = MissionModel::getInstance()->getMission(MISSION_TYPE_DAILY, 1);
        return !UserModel::getInstance()->getUser()->getBestHand().empty() && daily != nullptr &&
               daily->getState() == MISSION_STATE_CLAIMABLE;
    }));
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_USER_INFO);
    frames(2);
    auto* profile = dynamic_cast<UserInfoDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_USER_INFO));
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->getNoBestHandLabel()->isVisible());
    EXPECT_TRUE(profile->getBestHandNode()->isVisible());

    // The list is rebuilt by every mission load: its values are copied, not held.
    const MissionData* mission = MissionModel::getInstance()->getMission(MISSION_TYPE_DAILY, 1);
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->getState(), MISSION_STATE_CLAIMABLE);
    const int64_t reward = mission->getRewardNum();
    const int64_t beforeClaim = chips(b);
    MissionModel::getInstance()->getReward(1);
    ASSERT_TRUE(framesUntil([] {
        const MissionData* claimed = MissionModel::getInstance()->getMission(1);
        return claimed != nullptr && claimed->getState() == MISSION_STATE_REWARDED;
    }));
    EXPECT_EQ(chips(b), beforeClaim + reward);
    // Asked again on B's own session: nothing more.
    const BatchClient::Player sameB{b, UserModel::getInstance()->getUser()->getSessionID()};
    EXPECT_EQ(batches->call(sameB, "Mission/getReward", {{"mid", 1}}).code(), localserver::RewardService::kNotClaimable);
    EXPECT_EQ(chips(b), beforeClaim + reward);
}

// B picks A's kind of table while A plays a hand there: B watches that hand on the table screen (no
// loading overlay waits for its end) and plays the next one.
TEST_F(LocalWholeRoadTest, AClientThatPicksATableDuringAHandWatchesItAndPlaysTheNext)
{
    const BatchClient::Player a = batches->login("whole-road-a");
    const Json chosen = batches->call(a, "Game/choseGameServer", {{"did", "12"}, {"type", "1"}}).result;
    WirePlayer seated(a, chosen.value("port", 0));
    ASSERT_TRUE(seated.sit());
    ASSERT_TRUE(seated.firstRound());
    const int b = logInB();

    HallManager::getInstance()->showPlayNowLoading(true);
    GameModel::getInstance()->choseGameServer(12, 1);
    ASSERT_TRUE(framesUntil([] { return MainGameManager::getInstance()->getInGame(); }, 10s));
    EXPECT_FALSE(HallManager::getInstance()->isPlayNowLoadingVisible());
    EXPECT_EQ(store->byUid(a.uid)->hands, 0) << "the hand is still under way";
    const Player* me = PlayerModel::getInstance()->getUser();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->getClientSeat(), -1) << "a watcher";
    const Player* other = PlayerModel::getInstance()->getPlayer(a.uid);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getPokerCurrent().size(), 5u) << "the hand's board as it stands";

    // A ends the hand; B sits down and both play the next one.
    seated.playTheRest();
    seated.join();
    ASSERT_TRUE(seated.played());
    ASSERT_TRUE(framesUntil([] { return PlayerModel::getInstance()->getUser()->getClientSeat() != -1; }, 20s));
    seated.playAHand();
    ASSERT_TRUE(framesUntilTheHandIsStored([&] { return store->byUid(b)->hands == 1; }));
    EXPECT_EQ(store->byUid(a.uid)->hands, 2);
}

} // namespace
