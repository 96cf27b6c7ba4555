// The road between the lobby and a table: the game-server choice on the web service, the seating
// request after the handshake, the game server's refusals and the lobby notices they leave, against
// the loopback game server and web service.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "common/BaseDialog.h"
#include "common/NotificationDialog.h"
#include "engine/Log.h"
#include "hall/HallLayer.h"
#include "manager/GameDialogManager.h"
#include "manager/HallManager.h"
#include "manager/MainGameManager.h"
#include "manager/StoreManager.h"
#include "model/FriendDeskData.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/PrivateInviteData.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/GameServerPeer.h"
#include "peer/ServerMessages.h"
#include "peer/WebServicePeer.h"
#include "peer/WireBytes.h"
#include "socket/RequestResponseManager.h"
#include "socket/ServerErrorCode.h"
#include "socket/SocketResponseManager.h"
#include "table/TableFixture.h"
#include "support/FramePump.h"
#include "support/SteppedClock.h"
#include "support/WebMarker.h"

using namespace std::chrono_literals;
using peer::GameServerPeer;
using peer::ServerMessages;
using peer::WireBytes;
using Json = nlohmann::ordered_json;

namespace {

// Player id of the opponent seated in the snapshots. The 2001 in "serverErrorResponed(2001)"
// further down is the code of RECHOOSE_GAME_SERVER and only happens to be the same number.
constexpr int kOther = 2001;
constexpr int kDeskId = 77;
constexpr int kPublicConfig = 11;  // desk type 1, stake 100
constexpr int kPrivateConfig = 31; // desk type 3
// Message ids of the three seating requests: 12000 for quick play, 18009 for creating a private
// table, 18013 for joining one. A new way to a table needs its id here, or the checks that no
// seating request went out will miss it.
const int kSeatingIds[] = {12000, 18009, 18013};

peer::WebServicePeer& web()
{
    // Built on first use and then shared by the tests of this file, so its script and its received
    // commands outlive a test; SetUp clears both.
    static peer::WebServicePeer instance;
    return instance;
}

// Text and message id of the chat line that gameBarrier sends. No test may send this text itself,
// or the barrier would end too early.
constexpr const char* kMarker = "marker";
constexpr int kChatId = 23000;

// One web-service command as the peer received it, copied out so that it stays valid after the
// peer's record is cleared.
struct Sent {
    std::string className;
    std::string method;
    Json args;
};

// Joins the real client managers to two loopback peers. A test scripts the peers, starts an action
// on the game model or the socket manager, and pumps frames until an effect shows. Nothing moves
// between frames on the client's main side, so a wait that doesn't pump would never see a reply
// handled. That something did not happen is mostly proved by a barrier: a marker sent last on the
// same connection. The managers are singletons, so SetUp and TearDown bring them back to a known
// state.
class LobbyRoadTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The socket threads' polls move on with the pumped frames, not a tenth of a second each.
        testsupport::SteppedClock::install();
        // The sink writes to this fixture, so TearDown has to replace it before the fixture is
        // destroyed. The lock is there because a line may be logged off the test's own thread.
        engine::Log::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logged.push_back(line);
        });
        // Points the client at the loopback web service. The transfer limit of 10000 ms equals the
        // default 10 s of pumpUntil, so a reply that hangs fails the waiting test at about the
        // same time.
        RequestController::TransferSettings settings;
        settings.url = web().url();
        settings.connectTimeoutSeconds = 2;
        settings.transferTimeoutMs = 10000;
        RequestController::getInstance()->setTransferSettings(settings);
        RequestController::getInstance()->reset();
        web().resetScript();
        web().clearReceived();
        game = GameModel::getInstance();
        // Mode 0 means that no way to a table has been chosen; with it a ping answer leads to no
        // seating request. Tests that connect directly must set a mode first.
        game->setCurGameModel(0);
        game->setIsBackToDesk(false);
        game->setFinishFantasyTutorial(true);
        hall = HallManager::getInstance();
        hall->setNeedLoadAfterDesk(false);
        drainNotices();
        // 5000 chips lie within the 2000 to 40000 buy-in of the stake 100 desk, so chip checks
        // pass unless a test sets another amount.
        UserModel::getInstance()->getUser()->setCoin(5000);
        controller = MainGameManager::getInstance();
        // Records the controller's handler calls as text with their argument, such as
        // "pingResponsed(0)", which lets a test wait until a server message has really been
        // handled and not just received.
        controller->setHandlerListener([this](const std::string& call) { calls.push_back(call); });
    }
    void TearDown() override {
        // The listener goes first because it writes to this fixture's list. The log sink goes near
        // the end, so that lines logged while the managers quit and the connection closes still
        // find a live target.
        controller->setHandlerListener(nullptr);
        controller->quit();
        hall->quit();
        drainNotices();
        dropConnection();
        RequestController::getInstance()->reset();
        engine::Log::setSink({});
        TableFixture::TearDown();
    }

    void drainNotices() {
        // -1 stands for an empty queue. Notices left by one case would otherwise be read as the
        // result of the next.
        while (hall->getFrontNotification() != -1) {
            hall->frontNotificationProceed();
        }
    }
    static void dropConnection() {
        // The reset only asks for the end of the connection; the wait of up to 5 s is for the
        // socket side to follow. Without it the next setServer could meet the old connection still
        // open. It pumps no frames, so no late message is handled here.
        RequestResponseManager::getInstance()->reset();
        testsupport::waitUntil([] { return !RequestResponseManager::getInstance()->isConnected(); }, 5s, 2ms);
    }

    // One frame of the pump's web-service and game-server steps, then the engine's frame.
    void frame() {
        // Replies are handled before commands are sent, so a command queued by a reply's handler
        // can leave in the same frame. One queued by a game-server message, handled after that,
        // waits for the next frame, which is why tests pump on before looking for it.
        RequestController::getInstance()->handleResponsesInGLThread();
        RequestController::getInstance()->sendCommandsAsync();
        SocketResponseManager::getInstance()->dealResponsesInGLThread();
        SocketResponseManager::getInstance()->dealErrorInGLThread();
        director->mainLoop(tabletest::kFrame);
    }
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
        // Returns false when the time runs out, so callers wrap it in ASSERT_TRUE. The condition
        // is checked between frames and may read the managers without a lock.
        return testsupport::pumpUntil([this] { frame(); }, done, timeout);
    }
    void pumpFor(std::chrono::milliseconds span) {
        // For the cases where no barrier can be used: it gives an unwanted message a fair span in
        // which to turn up.
        testsupport::pumpFor([this] { frame(); }, span);
    }
    void webBarrier() {
        // Queues a marker command behind the client's own and waits for its answer. Whatever was
        // queued before has then reached the web service, so a command missing from the record was
        // never sent. A failed assertion here leaves only this helper; the calling test runs on,
        // marked as failed.
        testsupport::WebMarker::queue();
        ASSERT_TRUE(pumpUntil([] { return testsupport::WebMarker::answered(); }));
    }
    // The same on the game-server connection: once a chat line queued now has reached the server,
    // whatever was queued before it has too.
    void gameBarrier(const GameServerPeer& server) {
        GameDeskModel::getInstance()->addChatMsgRequest(kMarker);
        // The count of frames ahead of the chat line stays negative until that line has arrived,
        // and 0 is already a valid result.
        ASSERT_TRUE(pumpUntil([&] { return server.framesBeforeChat(kMarker, kChatId) >= 0; }));
    }
    bool called(const std::string& call) const {
        // Compares the whole text, argument included: "pingResponsed(0)" does not match a call
        // with another argument. The list grows through a test, so clear it before waiting for the
        // same call a second time.
        for (const std::string& each : calls) {
            if (each == call) {
                return true;
            }
        }
        return false;
    }

    // The lobby as its slide in leaves it: in the running scene, its entrance finished, showing the
    // queued notices. (Tests that read the queue itself only make the layer.)
    HallLayer* showLobby() {
        HallLayer* lobby = hall->getHallLayer();
        // A second call in the same test must not add the layer to the scene again.
        if (lobby->getParent() == nullptr) {
            scene->addChild(lobby);
        }
        // Called by hand because no slide runs here; from then on the pumped frames take notices
        // out of the queue.
        lobby->showFinished();
        return lobby;
    }
    static Json serverReply(unsigned short port, int inDesk = 0) {
        // The reply of a successful choice: error code 0 and a server to connect to. An inDesk of
        // 1 would turn it into the offer to go back to a desk.
        return {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", port}, {"inDesk", inDesk}};
    }
    // Every command the web service received, in order (the barriers' markers left out).
    static std::vector<Sent> sentCommands() {
        std::vector<Sent> sent;
        for (Json& command : testsupport::WebMarker::commandsReceived(web())) {
            // A missing class or method becomes an empty string and missing args become a JSON
            // null, so a malformed command shows up as a failed comparison.
            sent.push_back({command.value("class", ""), command.value("method", ""), command["args"]});
        }
        return sent;
    }
    static const Sent* sentCommand(const std::string& method) {
        // Static so that the returned pointer stays valid after the call. The next call replaces
        // the list and with it ends every pointer handed out before, so use a result before asking
        // again.
        static std::vector<Sent> sent;
        sent = sentCommands();
        for (const Sent& command : sent) {
            if (command.method == method) {
                return &command;
            }
        }
        return nullptr;
    }
    static std::vector<peer::PeerFrame> seatingFrames(const GameServerPeer& server) {
        // Collects by message id, not by time of arrival. The tests rely on the number of frames,
        // on the first one when there is exactly one, and on emptiness.
        std::vector<peer::PeerFrame> all;
        for (int id : kSeatingIds) {
            for (const peer::PeerFrame& frame : server.framesWithId(id)) {
                all.push_back(frame);
            }
        }
        return all;
    }
    static WireBytes prefix() {
        // The opening shared by the seating requests, user id and then session text. It comes back
        // by value, so each case can chain its own fields onto a fresh copy.
        WireBytes body;
        body.int32(modeltest::kUserId).text("session-1");
        return body;
    }
    // Quick play on the peer, whose seating request is answered with the snapshot of this desk.
    void enterTable(GameServerPeer& server, int deskConfigId, const std::vector<ServerMessages::Seated>& players,
                    const std::vector<int>& observers = {}) {
        // The peer is scripted before the client connects, since the ping and the seating request
        // follow the connection without further help from the test.
        server.answerPing(0);
        // Captures by value: the reply is built later, when the request arrives, and must not
        // depend on the caller's temporary player lists.
        server.setReply(12000, [=](const peer::PeerFrame&) {
            return ServerMessages::idleSnapshot(kDeskId, deskConfigId, 100, players, observers);
        });
        // Without a mode the ping answer would not lead to request 12000, no snapshot would come,
        // and the wait below would run out.
        game->setCurGameModel(GAME_MODE_QUICK_PLAY);
        RequestResponseManager::getInstance()->setServer("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([this] { return controller->getInGame(); }));
    }
    std::vector<std::string> logLines() {
        // Hands out a copy, so a test can search the lines without holding the lock against a
        // thread that wants to log.
        std::lock_guard<std::mutex> lock(logMutex);
        return logged;
    }

    GameModel* game = nullptr;
    HallManager* hall = nullptr;
    MainGameManager* controller = nullptr;
    // Not locked, unlike the log lines: the handlers have to run on the test's own thread, inside
    // a pumped frame.
    std::vector<std::string> calls;
    std::mutex logMutex;
    std::vector<std::string> logged;
};

// Starts each way to a table through its own entry point and checks the whole chain: the web
// command where there is one, the connection, the ping, and then exactly one seating request with
// the exact bytes.
TEST_F(LobbyRoadTest, ThePingAnswerSendsTheSeatingRequestOfTheGameMode)
{
    // command is null where the web service isn't asked; joining a private table already knows the
    // host and port from the caller.
    struct Case {
        const char* name;
        std::function<void(unsigned short port)> start;
        int id;
        std::vector<uint8_t> body;
        const char* command;
        Json args;
    };
    const std::vector<Case> cases = {
        {"quick play",
         [this](unsigned short port) {
             // The reply is scripted before the call and names the peer's port, which is what
             // brings the client to this case's server.
             web().setResult("Game", "choseGameServer", serverReply(port));
             game->choseGameServer(kPublicConfig, 1);
         },
         12000, prefix().bytes(), "choseGameServer", {{"did", "11"}, {"type", "1"}}},
        {"create a private table",
         [this](unsigned short port) {
             web().setResult("Game", "createDesk", serverReply(port));
             // The stake, password and invited players go to the game server, not to the web
             // service. The expected body holds 200, the password, the count 2, then 7001 and
             // 7002, while the web command carries only the desk and the stake.
             game->createDesk(kPrivateConfig, 200, "s3cret-create", {7001, 7002});
         },
         18009, prefix().int32(200).text("s3cret-create").int32(2).int32(7001).int32(7002).bytes(), "createDesk",
         {{"did", 31}, {"smallblind", 200}}},
        {"join a private table",
         [this](unsigned short port) { game->joinPrivateDesk("127.0.0.1", port, kPrivateConfig, 555, "s3cret-join"); },
         18013, prefix().int32(555).text("s3cret-join").bytes(), nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web().clearReceived();
        GameServerPeer server;
        server.answerPing(0);
        c.start(server.port());
        ASSERT_TRUE(pumpUntil([&] { return !server.framesWithId(c.id).empty(); }));
        // The first frame is already there; the barrier makes sure that a second seating request
        // queued along with it would have arrived too, so the count of one is conclusive.
        gameBarrier(server);
        const auto sent = seatingFrames(server);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, c.body);
        if (c.command != nullptr) {
            const Sent* command = sentCommand(c.command);
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->className, "Game");
            // Comparing the dumped text also checks key order and value types: quick play sends
            // did as the string "11", creating a table sends it as the number 31.
            EXPECT_EQ(command->args.dump(), c.args.dump());
        }
        dropConnection();
    }
    // Both private passwords contain the same piece of text, so one search over the lines of the
    // three cases shows that neither was logged.
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }
}

TEST_F(LobbyRoadTest, NoSeatingRequestWithoutAGameModeOrWhenReturningToAGoneDesk)
{
    {
        SCOPED_TRACE("no game mode");
        GameServerPeer server;
        server.answerPing(0);
        RequestResponseManager::getInstance()->setServer("127.0.0.1", server.port());
        // Waits until the ping answer was handled, since that is the moment when a seating request
        // would be queued; the barrier then proves that none was.
        ASSERT_TRUE(pumpUntil([this] { return called("pingResponsed(0)"); }));
        gameBarrier(server);
        EXPECT_TRUE(seatingFrames(server).empty());
        dropConnection();
    }
    SCOPED_TRACE("back to a desk that is gone");
    // The first half left a "pingResponsed(0)" in the list, which would end the next wait before
    // anything had happened.
    calls.clear();
    HallLayer* lobby = hall->getHallLayer();
    GameServerPeer server;
    server.answerPing(0);
    game->setCurGameModel(GAME_MODE_QUICK_PLAY);
    game->setServerData("127.0.0.1", server.port());
    // The mode is quick play, which normally leads to request 12000. What differs here is the true
    // passed in: the ping answer of 0 then ends the attempt with a notice instead of a seating
    // request.
    game->connectToServer(true);
    EXPECT_TRUE(lobby->isPlayNowLoadingVisible());
    ASSERT_TRUE(pumpUntil([this] { return called("pingResponsed(0)"); }));
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    EXPECT_FALSE(RequestResponseManager::getInstance()->needKeepAlive());
    EXPECT_EQ(hall->getFrontNotification(), NOTICE_NETWORK_ERROR);
    // A chat marker can't serve here, as the client has just given up the connection it would
    // travel on; some frames are pumped instead.
    pumpFor(100ms);
    EXPECT_TRUE(seatingFrames(server).empty());
}

// Sends the same error in three situations. Outside a table it has no effect on the web service,
// at a public table the client asks for a server again and stays in the game, and at a private one
// it leaves.
TEST_F(LobbyRoadTest, RechoosingTheGameServerAtAPublicTableAsksAgainAndAtAPrivateTableLeaves)
{
    const std::vector<ServerMessages::Seated> players = {{modeltest::kUserId, 0, 5000}, {kOther, 1, 5000}};
    {
        SCOPED_TRACE("not at a table");
        GameServerPeer server;
        server.answerPing(0);
        RequestResponseManager::getInstance()->setServer("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([this] { return called("pingResponsed(0)"); }));
        server.send(ServerMessages::error(ServerErrorCode::RECHOOSE_GAME_SERVER));
        ASSERT_TRUE(pumpUntil([this] { return called("serverErrorResponed(2001)"); }));
        // The error has been handled by now, so any command it caused was queued ahead of the
        // marker.
        webBarrier();
        EXPECT_TRUE(sentCommands().empty());
        dropConnection();
    }
    {
        SCOPED_TRACE("public table");
        GameServerPeer server;
        enterTable(server, kPublicConfig, players);
        server.send(ServerMessages::error(ServerErrorCode::RECHOOSE_GAME_SERVER));
        ASSERT_TRUE(pumpUntil([] { return sentCommand("choseGameServer") != nullptr; }));
        // The test never chose a desk itself, so the "11" can only come from the configuration id
        // in the snapshot.
        EXPECT_EQ(sentCommand("choseGameServer")->args.dump(), R"({"did":"11","type":"1"})");
        EXPECT_TRUE(controller->getInGame());
        EXPECT_EQ(game->getCurGameModel(), GAME_MODE_QUICK_PLAY);
        // The game must be left before the next half: enterTable waits for getInGame, which would
        // still be true and end that wait at once.
        controller->quit();
        dropConnection();
    }
    SCOPED_TRACE("private table");
    // Removes the choice made at the public table, which would otherwise be found by the check
    // that the private table sends none.
    web().clearReceived();
    calls.clear();
    GameServerPeer server;
    enterTable(server, kPrivateConfig, players);
    server.send(ServerMessages::error(ServerErrorCode::RECHOOSE_GAME_SERVER));
    ASSERT_TRUE(pumpUntil([this] { return !controller->getInGame(); }));
    // Leaving the table marks the lobby's data as due for a reload; showing the lobby later uses
    // up the mark.
    EXPECT_TRUE(hall->getNeedLoadAfterDesk());
    webBarrier();
    EXPECT_EQ(sentCommand("choseGameServer"), nullptr);
}

TEST_F(LobbyRoadTest, TheGameServersRefusalsOfAPrivateTableBecomeLobbyNotices)
{
    struct Case {
        int mode;
        int code;
        int notice; // -1 none
        // Whether the refusal also asks the web service for the friends' tables again, as it does
        // when the joined desk no longer exists.
        bool reloadsRooms;
    };
    const Case cases[] = {
        {GAME_MODE_JOIN_PRIVATE, ServerErrorCode::CIPHER_WRONG, NOTICE_CIPHER_WRONG, false},
        {GAME_MODE_JOIN_PRIVATE, ServerErrorCode::DESK_NOT_EXIST, NOTICE_DESK_NOT_EXIT, true},
        {GAME_MODE_QUICK_PLAY, ServerErrorCode::CIPHER_WRONG, -1, false},
        {GAME_MODE_QUICK_PLAY, ServerErrorCode::DESK_NOT_EXIST, -1, false},
    };
    // The layer is made but not put into the scene, so notices stay in the queue, where the test
    // can read them.
    HallLayer* lobby = hall->getHallLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", error " + std::to_string(c.code));
        calls.clear();
        web().clearReceived();
        GameServerPeer server;
        server.answerPing(0);
        // The refusal has to answer the request that this mode sends, or the client would wait for
        // a reply that never comes.
        const int seatingId = c.mode == GAME_MODE_JOIN_PRIVATE ? 18013 : 12000;
        server.setReply(seatingId, [&c](const peer::PeerFrame&) { return ServerMessages::error(c.code); });
        hall->showPlayNowLoading(true);
        // joinPrivateDesk sets the mode and connects on its own. The quick play cases connect
        // directly, without a server choice, so they add no web command.
        if (c.mode == GAME_MODE_JOIN_PRIVATE) {
            game->joinPrivateDesk("127.0.0.1", server.port(), kPrivateConfig, 555, "pw");
        } else {
            game->setCurGameModel(c.mode);
            RequestResponseManager::getInstance()->setServer("127.0.0.1", server.port());
        }
        ASSERT_TRUE(pumpUntil([&] { return called("serverErrorResponed(" + std::to_string(c.code) + ")"); }));
        webBarrier();
        EXPECT_EQ(hall->getFrontNotification(), c.notice);
        // The notice, the loading box and the connection go together. A wrong password when
        // joining queues the notice, closes the box and gives up the connection; the same code in
        // quick play does none of the three, so the box stays up.
        EXPECT_EQ(lobby->isPlayNowLoadingVisible(), c.notice == -1);
        EXPECT_EQ(RequestResponseManager::getInstance()->needKeepAlive(), c.notice == -1);
        EXPECT_EQ(sentCommand("loadFriendDesk") != nullptr, c.reloadsRooms);
        EXPECT_FALSE(controller->getInGame());
        drainNotices();
        dropConnection();
    }
}

TEST_F(LobbyRoadTest, NoticesQueuedAtTheTableShowInTheLobbyOnePerFrame)
{
    GameServerPeer server;
    enterTable(server, kPublicConfig, {{modeltest::kUserId, 0, 5000}, {kOther, 1, 5000}});
    // The server no longer has the user at a desk.
    server.send(ServerMessages::pingAnswer(0, 0, 0));
    ASSERT_TRUE(pumpUntil([this] { return !controller->getInGame(); }));
    // Queued behind the notice that losing the desk has left, so the front shows that the order is
    // first in, first out.
    hall->addNotification(NOTICE_NETWORK_ERROR);
    EXPECT_EQ(hall->getFrontNotification(), NOTICE_QUIT_DESK_OFFLINE);

    NotificationDialog* box = showLobby()->getNotificationDialog();
    // Showing the lobby doesn't open the box yet. Each frame moves one notice from the queue into
    // it, so after this frame the second is at the front, and after the next one the queue is
    // empty and the same box shows the second.
    frame();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getType(), NOTICE_QUIT_DESK_OFFLINE);
    EXPECT_EQ(hall->getFrontNotification(), NOTICE_NETWORK_ERROR);
    frame();
    EXPECT_EQ(box->getType(), NOTICE_NETWORK_ERROR);
    EXPECT_EQ(hall->getFrontNotification(), -1);
    // The lobby reloads what changed at the table once.
    EXPECT_FALSE(hall->getNeedLoadAfterDesk());
    // The mark is cleared as soon as the lobby takes it up, but the command still needs frames to
    // reach the web service.
    ASSERT_TRUE(pumpUntil([] { return sentCommand("loadAfterDesk") != nullptr; }));
}

TEST_F(LobbyRoadTest, LeavingQueuesTheRemovedNoticeOnlyForAUserWhoHadASeat)
{
    {
        SCOPED_TRACE("a watcher loses the desk");
        GameServerPeer server;
        // The user is listed as an observer only. The ping answer is the same one that queues the
        // notice for a seated user, so the missing seat makes the difference.
        enterTable(server, kPublicConfig, {{kOther, 1, 5000}}, {modeltest::kUserId});
        server.send(ServerMessages::pingAnswer(0, 0, 0));
        ASSERT_TRUE(pumpUntil([this] { return !controller->getInGame(); }));
        EXPECT_EQ(hall->getFrontNotification(), -1);
        dropConnection();
    }
    // The user's own quit message, by reason.
    const std::pair<int, int> reasons[] = {{0, -1}, {1, NOTICE_QUIT_DESK_OFFLINE}, {2, NOTICE_QUIT_DESK_OFFLINE}, {3, -1}};
    // Reasons 1 and 2 queue the notice, 0 and 3 leave silently; the game ends in all four cases.
    for (const auto& [reason, notice] : reasons) {
        SCOPED_TRACE("quit reason " + std::to_string(reason));
        // This part needs no server: the model is filled by hand and the handlers are called
        // directly. The client seats are worked out before the snapshot handler puts the user into
        // the game.
        seat(modeltest::kUserId, 0);
        PlayerModel::getInstance()->refreshClientSeats();
        controller->snapshotResponsed();
        ASSERT_TRUE(controller->getInGame());
        controller->userQuitResponsed(reason);
        EXPECT_FALSE(controller->getInGame());
        EXPECT_EQ(hall->getFrontNotification(), notice);
        drainNotices();
    }
}

TEST_F(LobbyRoadTest, NotEnoughChipsFromTheGameServerUndoesTheLobbysJoin)
{
    // The order matters: the first pass makes a lobby, the quit at its end removes it, and the
    // second pass then runs without one.
    for (bool withLobby : {true, false}) {
        SCOPED_TRACE(withLobby ? "lobby shown" : "no lobby");
        calls.clear();
        GameServerPeer server;
        server.answerPing(0);
        server.setReply(12000, [](const peer::PeerFrame&) { return ServerMessages::error(ServerErrorCode::MONEY_NOT_ENOUGH); });
        if (withLobby) {
            hall->getHallLayer();
            hall->showPlayNowLoading(true);
        }
        game->setCurGameModel(GAME_MODE_QUICK_PLAY);
        RequestResponseManager::getInstance()->setServer("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([this] { return called("serverErrorResponed(40001)"); }));
        // Without a lobby the refusal undoes nothing: no notice is queued and the connection is
        // kept. The loading box reads as hidden in both passes, in the second because there is no
        // lobby to show it.
        EXPECT_EQ(hall->getFrontNotification(), withLobby ? NOTICE_COIN_NOT_ENOUGH_ENTER_DESK : -1);
        EXPECT_FALSE(hall->isPlayNowLoadingVisible());
        EXPECT_EQ(RequestResponseManager::getInstance()->needKeepAlive(), !withLobby);
        drainNotices();
        hall->quit();
        dropConnection();
    }
}

TEST_F(LobbyRoadTest, AGameServerThatCannotBeReachedEndsTheJoinWithTheNetworkNotice)
{
    // This lobby is in the scene, so the frames take the notice out of the queue; the test has to
    // look at the dialog and not at the front of the queue.
    HallLayer* lobby = showLobby();
    hall->showPlayNowLoading(true);
    game->setCurGameModel(GAME_MODE_QUICK_PLAY);
    // Nothing listens on this port, so the connection attempt itself fails and no ping is ever
    // sent.
    RequestResponseManager::getInstance()->setServer("127.0.0.1", static_cast<unsigned short>(peer::closedLocalPort()));
    ASSERT_TRUE(pumpUntil([lobby] { return !lobby->isPlayNowLoadingVisible(); }));
    EXPECT_TRUE(lobby->getNotificationDialog()->isVisible());
    EXPECT_EQ(lobby->getNotificationDialog()->getType(), NOTICE_NETWORK_ERROR);
    EXPECT_FALSE(RequestResponseManager::getInstance()->needKeepAlive());
}

TEST_F(LobbyRoadTest, GameServerRepliesThatRefuseTheTable)
{
    struct Case {
        const char* name;
        Json reply;
        int notice;
    };
    // Besides the error codes, the client turns down replies without a usable address: an empty
    // host with port -1, and port 70000, which is above 65535, the highest TCP port. A reply with
    // inDesk 1 leads to the notice about going back and not to a connection to the port it names.
    const Case cases[] = {
        {"not enough chips", {{"errorcode", 40001}}, NOTICE_COIN_NOT_ENOUGH_ENTER_DESK},
        {"another error", {{"errorcode", 7}}, -1},
        {"still at a desk", {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", 1}, {"inDesk", 1}}, NOTICE_BACK_TO_DESK},
        {"no usable server", {{"errorcode", 0}, {"host", ""}, {"port", -1}, {"inDesk", 0}}, -1},
        {"port out of range", {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", 70000}, {"inDesk", 0}}, -1},
    };
    HallLayer* lobby = hall->getHallLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web().setResult("Game", "choseGameServer", c.reply);
        hall->showPlayNowLoading(true);
        game->choseGameServer(kPublicConfig, 1);
        // The closing of the loading box is the one sign that these replies share, so it serves as
        // the end of the wait.
        ASSERT_TRUE(pumpUntil([lobby] { return !lobby->isPlayNowLoadingVisible(); }));
        EXPECT_EQ(hall->getFrontNotification(), c.notice);
        EXPECT_FALSE(RequestResponseManager::getInstance()->needKeepAlive());
        drainNotices();
    }
}

TEST_F(LobbyRoadTest, StakeSelectableWithinTheBuyInOfTheStandardTable)
{
    struct Case {
        int deskType;
        int stake;
        // 64 bits wide, because the case with 9000000000 chips doesn't fit into 32.
        int64_t coins;
        bool selectable;
    };
    // Stake 100: buy-in 2000 to 40000; stake 500: at least 9000, no maximum; stake 50: 900 to 9000.
    const Case cases[] = {
        {1, 100, 2000, true},         {1, 100, 1999, false},     {1, 100, 40000, true},
        {1, 100, 40001, false},       {2, 100, 40001, false},    {3, 100, 40001, true},
        {4, 100, 1999, false},        {1, 500, 9000000000, true}, {1, 50, 9000, true},
        {1, 0, 1000000, false},       {1, -5, 1000000, false},   {1, 200, 1000000, false},
        {3, 200, 1000000, false},
    };
    // The cases sit on both sides of each limit: 2000 and 40000 pass, 1999 and 40001 don't. At
    // 40001 desk type 3 still passes where types 1 and 2 fail, so the maximum doesn't bind it. A
    // stake of 200, 0 or -5 has no standard table and is refused however many chips there are.
    for (const Case& c : cases) {
        UserModel::getInstance()->getUser()->setCoin(c.coins);
        EXPECT_EQ(game->enableSelectStake(c.deskType, c.stake), c.selectable)
            << "desk type " << c.deskType << ", stake " << c.stake << ", chips " << c.coins;
    }
}

TEST_F(LobbyRoadTest, TablesAndStakesOpenOnlyWithinTheirBuyIns)
{
    // Standard stakes 50, 100, 500 (buy-ins 900-9000, 2000-40000, 9000 up); config 12 is a two-seat
    // 100 table (2500-50000), 21 a fourteen-card 100 table (3000-60000).
    struct Case {
        int64_t coins;
        std::vector<int> deskTypeOpen; // enableEnterDesk for types 1 to 4
        std::vector<int> privateStakes;
    };
    // 8999 chips reach the minimum of stakes 50 and 100 but miss the 9000 of stake 500. 50000000
    // chips exceed the maximum of the first two, and yet all three stakes are offered: for private
    // tables only the minimum counts.
    const Case cases[] = {
        {899, {0, 0, 0, 0}, {}},
        {900, {1, 1, 1, 1}, {50}},
        {8999, {1, 1, 1, 1}, {50, 100}},
        {50000000, {1, 1, 1, 1}, {50, 100, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chips " + std::to_string(c.coins));
        UserModel::getInstance()->getUser()->setCoin(c.coins);
        for (int type = 1; type <= 4; ++type) {
            // Desk types count from 1 and the expected list from 0, hence the shift.
            EXPECT_EQ(game->enableEnterDesk(type), c.deskTypeOpen[type - 1] == 1) << "desk type " << type;
        }
        EXPECT_EQ(game->getEnableStakes(), c.privateStakes);
    }
    struct Desk {
        int deskConfigId;
        int64_t coins;
        bool open;
    };
    // Checks single configurations against their own limits, maximum included: 50000 opens config
    // 12 and 50001 doesn't. Config 13 has no maximum, and the unknown config 99 stays closed with
    // any amount tried.
    const Desk desks[] = {
        {12, 2499, false}, {12, 2500, true}, {12, 50000, true}, {12, 50001, false},
        {13, 9000, true},  {13, 9000000000, true}, {21, 60001, false}, {99, 10000, false},
    };
    for (const Desk& d : desks) {
        UserModel::getInstance()->getUser()->setCoin(d.coins);
        EXPECT_EQ(game->enableSelect(d.deskConfigId), d.open) << "config " << d.deskConfigId << ", chips " << d.coins;
    }
}

TEST_F(LobbyRoadTest, FriendsTablesAreReplacedPerReplyInReplyOrderAndClearedByAFailedLoad)
{
    auto table = [](int uid, int did, const Json& host, const Json& port) {
        // The values derive from the user id so that a mixed-up entry shows: user 3 gets desk id
        // 503 and is the only one whose table needs a password. The icon is sent as a number and
        // read back as the text "7".
        return Json{{"userid", uid},  {"name", "F" + std::to_string(uid)}, {"icon", 7},     {"gender", 1},
                    {"facebookid", "fb"}, {"host", host}, {"port", port}, {"did", did},  {"deskid", 500 + uid},
                    {"playercount", 2}, {"cipherneed", uid == 3 ? 1 : 0}, {"smallblind", 100}};
    };
    // Of the five tables, user 5 has an unknown configuration, user 6 no host and user 7 a port
    // above 65535. Users 3 and 1 remain, in the order of the reply and not sorted by id.
    web().setResult("Social", "loadFriendDesk",
                    Json::array({table(3, 41, "10.0.0.3", 7003), table(1, 31, "10.0.0.1", 7001),
                                 table(5, 99, "10.0.0.5", 7005), table(6, 31, "", 7006),
                                 table(7, 31, "10.0.0.7", 70000)}));
    game->loadFriendDesk();
    ASSERT_TRUE(pumpUntil([this] { return !game->getFriendDeskData().empty(); }));
    std::vector<FriendDeskData*> desks = game->getFriendDeskData();
    ASSERT_EQ(desks.size(), 2u) << "an unknown desk configuration and an unusable server are left out";
    EXPECT_EQ(desks[0]->getUserId(), 3);
    // The reply carries neither desk type nor seat count; both are looked up through the
    // configuration id, 41 here.
    EXPECT_EQ(desks[0]->getDeskType(), 4);
    EXPECT_EQ(desks[0]->getSeat(), 3);
    EXPECT_TRUE(desks[0]->getNeedCipher());
    EXPECT_EQ(desks[0]->getIcon(), "7");
    EXPECT_EQ(desks[0]->getServerHost(), "10.0.0.3");
    EXPECT_EQ(desks[0]->getServerPort(), 7003);
    EXPECT_EQ(desks[0]->getDeskId(), 503);
    EXPECT_EQ(desks[0]->getPlayerCount(), 2);
    EXPECT_EQ(desks[0]->getStake(), 100);
    EXPECT_EQ(desks[1]->getUserId(), 1);
    EXPECT_EQ(desks[1]->getDeskType(), 3);
    EXPECT_FALSE(desks[1]->getNeedCipher());
    bool skipLogged = false;
    for (const std::string& line : logLines()) {
        skipLogged = skipLogged || line.find("friend's table skipped") != std::string::npos;
    }
    EXPECT_TRUE(skipLogged);

    web().setResult("Social", "loadFriendDesk", Json::array({table(9, 31, "10.0.0.9", 7009)}));
    game->loadFriendDesk();
    // The old list is still in place until the reply is handled, so the wait is for the new size
    // and not for a filled list.
    ASSERT_TRUE(pumpUntil([this] { return game->getFriendDeskData().size() == 1; }));
    EXPECT_EQ(game->getFriendDeskData()[0]->getUserId(), 9);

    // The peer now leaves the request without a proper reply. The failed load must empty the list,
    // so the lobby doesn't go on offering tables that may be gone.
    web().setMode(peer::WebServicePeer::Mode::Drop);
    game->loadFriendDesk();
    ASSERT_TRUE(pumpUntil([this] { return game->getFriendDeskData().empty(); }));
    web().setMode(peer::WebServicePeer::Mode::Normal);
}

TEST_F(LobbyRoadTest, InvitationsQueueUpAcrossRepliesWithoutDuplicatesEvenUnderAnotherName)
{
    auto invite = [](int from, const std::string& name, const std::string& cipher, int port = 7001) {
        return Json{{"fromuid", from}, {"name", name}, {"icon", 3},   {"facebookid", ""},     {"host", "10.0.0.1"},
                    {"port", port},    {"did", 31},    {"deskid", 55}, {"smallblind", 100}, {"cipher", cipher}};
    };
    // Empties the queue while reading it: each name is copied before its invitation is deleted. A
    // password is added after a plus sign, so "Bo+pw" and "Bo+other" can be told apart.
    auto queue = [this] {
        std::vector<std::string> names;
        while (PrivateInviteData* front = game->getFrontInviteData()) {
            names.push_back(front->getName() + (front->getNeedCipher() ? "+" + front->getCipher() : ""));
            game->deleteFrontInvite();
        }
        return names;
    };
    web().setResult("Social", "loadInvite", Json::array({invite(4, "Ash", ""), invite(5, "Bo", "pw")}));
    game->loadInvite();
    ASSERT_TRUE(pumpUntil([this] { return game->getFrontInviteData() != nullptr; }));
    // The same invitations again under new names, one with another password, one without a server.
    web().setResult("Social", "loadInvite",
                    Json::array({invite(4, "Ash renamed", ""), invite(5, "Bo", "other"), invite(6, "Cy", "", 0)}));
    game->loadInvite();
    // The queue already has a front entry, so it can't show that the second reply was handled. The
    // log line about the last invitation, the one with port 0, can.
    ASSERT_TRUE(pumpUntil([this] {
        for (const std::string& line : logLines()) {
            if (line.find("invitation skipped") != std::string::npos) {
                return true;
            }
        }
        return false;
    }));
    // The name plays no part in recognising a duplicate: user 4 under a new name is dropped and
    // the first name stays. The password does, so user 5 with another one counts as a second
    // invitation.
    EXPECT_EQ(queue(), (std::vector<std::string>{"Ash", "Bo+pw", "Bo+other"}));
    game->deleteFrontInvite(); // nothing left: nothing happens

    // The invitation from user 4 was taken out of the queue before, so the same one is accepted
    // again.
    web().setResult("Social", "loadInvite", Json::array({invite(4, "Ash", "")}));
    game->loadInvite();
    ASSERT_TRUE(pumpUntil([this] { return game->getFrontInviteData() != nullptr; }));
    game->clearData();
    EXPECT_EQ(game->getFrontInviteData(), nullptr);
}

TEST_F(LobbyRoadTest, AnUnknownDeskConfigurationCreatesAndJoinsNothing)
{
    HallLayer* lobby = hall->getHallLayer();
    GameServerPeer server;
    server.answerPing(0);
    hall->showPlayNowLoading(true);
    game->createDesk(99, 200, "pw", {});
    // Checked without a frame in between: the refusal closes the box within the call itself.
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    hall->showPlayNowLoading(true);
    game->joinPrivateDesk("127.0.0.1", server.port(), 98, 555, "pw");
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    EXPECT_EQ(game->getCurGameModel(), 0);
    // Neither call should queue or connect anything, so there is no event to wait for; the frames
    // give a stray command or connection time to appear.
    pumpFor(300ms);
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(server.connections(), 0);
    EXPECT_EQ(hall->getFrontNotification(), -1);
    int refusals = 0;
    for (const std::string& line : logLines()) {
        // The searched text stops after the first digit, so it matches both 99 and 98.
        refusals += line.find("no desk configuration 9") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(refusals, 2);
}

// The store's answers about the two offers depend on the dialogs that the table's manager owns.
// They must turn false once that manager has quit and not go on referring to dialogs that are
// gone.
TEST_F(LobbyRoadTest, TheStoreTakesTheTablesOfferDialogsWhileTheTableHasThem)
{
    GameDialogManager* dialogs = GameDialogManager::getInstance();
    StoreManager* store = StoreManager::getInstance();
    dialogs->initDialog(layer);
    EXPECT_FALSE(store->isMonthOfferDialogVisible());
    dialogs->getDialog(GAME_DIALOG_MONTHLY_OFFER)->show();
    dialogs->getDialog(GAME_DIALOG_NEW_PACK)->show();
    EXPECT_TRUE(store->isMonthOfferDialogVisible());
    EXPECT_TRUE(store->isNewPackDialogVisible());
    dialogs->quit();
    EXPECT_FALSE(store->isMonthOfferDialogVisible());
    EXPECT_FALSE(store->isNewPackDialogVisible());
}

} // namespace
