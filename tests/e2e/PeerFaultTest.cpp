// Faults of the game server in the middle of a hand, against the loopback peer: each leaves the
// table showing its notice or ignoring the message, never crashing, and the user can get back to
// the table over a second connection.
#include <algorithm>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "e2e/faults/FaultFrames.h"
#include "e2e/faults/FaultTable.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameAccountManager.h"
#include "manager/HallManager.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/PlayerModel.h"
#include "peer/ServerMessages.h"
#include "socket/RequestResponseManager.h"

using namespace std::chrono_literals;

namespace faults {
namespace {

// A user id that belongs to neither player at the table; the checks below rely on PlayerModel not
// knowing it.
constexpr int kStranger = 9999;

// The faults fall into four groups: the connection ends or goes quiet, the framing is broken, a
// whole frame carries a bad or unexpected message, or a valid message names a user who is not at
// the table. A new value needs a branch in inject and a row in kCases.
enum class Fault {
    Drop,
    LastWordsThenClose,
    DropDuringTheSettlement,
    Silence,
    LengthBelowItsId,
    NegativeLength,
    LengthPastTheBound,
    Garbage,
    CutOffByTheClose,
    DealShortOfCards,
    SnapshotCutShort,
    UnknownId,
    ClientOnlyId,
    DealToAStranger,
    SubmitOfAStranger,
    StrangerOffTheSeatsServerList,
    StrangerOffTheSeatsClientList,
    StrangerOnTheEmptySeat,
};

enum class Outcome {
    Notice,  // the session ends and the table shows the connection notice
    Ignored, // the session lives on and the message changes nothing at the table
    Settled, // the hand is settled between the players the table has
};

// Rows may stop early because the last two members have defaults: no handler calls and no log
// check. The name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
struct FaultCase {
    const char* name;
    Fault fault;
    Outcome outcome;
    std::vector<std::string> handled = {}; // the table handlers the fault's frames lead to, in order
    const char* logged = nullptr;          // what the log says of bad input
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of FaultCase;
// failures then print the name instead of the raw bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

// An empty handler list is a real expectation: the frames must not reach a table handler. In
// LastWordsThenTheClose the two unknown messages leave no entry, so only the submit and the result
// are listed. The log texts are matched as substrings.
const FaultCase kCases[] = {
    {"ConnectionDrops", Fault::Drop, Outcome::Notice},
    {"LastWordsThenTheClose", Fault::LastWordsThenClose, Outcome::Notice,
     {"playerSubmitted(2001)", "resultReceived()"}},
    {"ConnectionDropsDuringTheSettlement", Fault::DropDuringTheSettlement, Outcome::Notice, {"resultReceived()"}},
    {"PeerGoesSilent", Fault::Silence, Outcome::Notice},
    {"LengthBelowItsOwnId", Fault::LengthBelowItsId, Outcome::Notice, {}, "frame length 2 out of range"},
    {"NegativeLength", Fault::NegativeLength, Outcome::Notice, {}, "frame length -1 out of range"},
    {"LengthPastTheBound", Fault::LengthPastTheBound, Outcome::Notice, {}, "frame length 1048577 out of range"},
    {"Garbage", Fault::Garbage, Outcome::Notice, {}, "out of range, closing"},
    {"FrameCutOffByTheClose", Fault::CutOffByTheClose, Outcome::Notice},
    {"DealShortOfCards", Fault::DealShortOfCards, Outcome::Ignored, {}, "message 14001 malformed"},
    {"SnapshotCutShort", Fault::SnapshotCutShort, Outcome::Ignored, {}, "message 12001 malformed"},
    {"UnknownMessageId", Fault::UnknownId, Outcome::Ignored},
    {"ClientRequestIdFromTheServer", Fault::ClientOnlyId, Outcome::Ignored},
    {"DealToAStrangerOnTheEmptySeat", Fault::DealToAStranger, Outcome::Ignored, {"rawCards(9999)"}},
    {"SubmitOfAStrangerOnTheEmptySeat", Fault::SubmitOfAStranger, Outcome::Ignored, {"playerSubmitted(9999)"}},
    {"ResultNamesAStrangerOffTheSeatsServerList", Fault::StrangerOffTheSeatsServerList, Outcome::Settled, {"resultReceived()"}},
    {"ResultNamesAStrangerOffTheSeatsClientList", Fault::StrangerOffTheSeatsClientList, Outcome::Settled, {"resultReceived()"}},
    {"ResultNamesAStrangerOnTheEmptySeat", Fault::StrangerOnTheEmptySeat, Outcome::Settled, {"resultReceived()"}},
};

// Each case follows one path: join and deal, inject a fault, check its outcome, then come back
// over a second connection. The recorded handler calls and log lines are what the outcome checks
// read.
class PeerFaultTest : public FaultTable, public testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        FaultTable::SetUp();
        // Set after the base SetUp. From here on the calls of the join and the deal are recorded
        // too, which is why the test clears the list before it injects the fault.
        controller->setHandlerListener([this](const std::string& call) { calls.push_back(call); });
        // The reader thread logs what it refuses.
        engine::Log::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
    }
    // Both callbacks capture this fixture, so they are taken off before the base class tears down
    // the table and connection, whose own activity could otherwise still reach them.
    void TearDown() override {
        engine::Log::setSink(nullptr);
        controller->setHandlerListener(nullptr);
        FaultTable::TearDown();
    }

    // Searches under the same lock the sink takes, since the reader thread may be adding a line at
    // that moment.
    bool logged(const std::string& text) {
        std::lock_guard<std::mutex> lock(logMutex);
        return std::any_of(logLines.begin(), logLines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Only brings the fault about; apart from the settlement case, waiting for its effect is left
    // to the outcome checks. An ASSERT here leaves just this function, so the caller tests
    // HasFatalFailure afterwards.
    void inject(Fault fault) {
        switch (fault) {
        case Fault::Drop:
            server.closeClient();
            break;
        case Fault::LastWordsThenClose: {
            // Several whole frames arrive together with the end of the stream.
            std::vector<uint8_t> bytes = FaultFrames::unknownMessage(30001);
            // Unknown messages stand before and between the valid ones, so both handler calls
            // appear only if the client steps over a message it does not know and still handles
            // what was read before the close.
            for (const std::vector<uint8_t>& frame :
                 {FaultFrames::firstSubmitOf(1, kOther), FaultFrames::unknownMessage(30002),
                  FaultFrames::plainResult(modeltest::kUserId, kOther)}) {
                bytes.insert(bytes.end(), frame.begin(), frame.end());
            }
            server.send(bytes);
            server.closeClient();
            break;
        }
        case Fault::DropDuringTheSettlement:
            server.send(FaultFrames::plainResult(modeltest::kUserId, kOther));
            // The drop has to fall inside the settlement: accounting must have begun, and must
            // still be running a second later. Without the second check a short settlement would
            // turn this into an ordinary drop.
            ASSERT_TRUE(pumpUntil([] { return GameAccountManager::getInstance()->getAccounting(); }));
            frames(1.0f);
            ASSERT_TRUE(GameAccountManager::getInstance()->getAccounting());
            EXPECT_TRUE(anyRowWinShown()) << "the settlement marks the rows before the drop";
            server.closeClient();
            break;
        case Fault::Silence:
            // With the reply to 11000 removed, the keep-alive pings go unanswered while the socket
            // stays open, so only the client's own timeout can end the session. The shortened
            // times let that happen within the wait for the notice.
            server.clearReply(11000);
            shortenKeepAlive(20, 300);
            break;
        case Fault::LengthBelowItsId:
            server.send(FaultFrames::lengthField(2));
            break;
        case Fault::NegativeLength:
            server.send(FaultFrames::lengthField(-1));
            break;
        case Fault::LengthPastTheBound:
            // 1 << 20 is 1048576, so this sends 1048577, the number the row's log text expects;
            // the two have to change together.
            server.send(FaultFrames::lengthField((1 << 20) + 1));
            break;
        case Fault::Garbage:
            server.send(FaultFrames::garbage());
            break;
        case Fault::CutOffByTheClose:
            // The close follows at once, so the rest of the frame can never arrive; the row
            // therefore expects no handler call.
            server.send(FaultFrames::cutShort());
            server.closeClient();
            break;
        case Fault::DealShortOfCards:
            server.send(FaultFrames::dealShortOfCards(0, modeltest::kUserId));
            break;
        case Fault::SnapshotCutShort:
            server.send(FaultFrames::snapshotCutShort(kDeskId, modeltest::kUserId, kOther));
            break;
        case Fault::UnknownId:
            server.send(FaultFrames::unknownMessage(30001));
            break;
        case Fault::ClientOnlyId:
            // 12000 is the client's own join request, here travelling in the wrong direction.
            server.send(FaultFrames::unknownMessage(12000));
            break;
        case Fault::DealToAStranger:
            // Server seat 2 is the empty one: the user sits at 0 and the opponent at 1. On screen
            // it is seat 1, where expectIgnored looks for stray cards.
            server.send(peer::ServerMessages::rawCards(2, kStranger, 1, {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}));
            break;
        case Fault::SubmitOfAStranger:
            server.send(FaultFrames::firstSubmitOf(2, kStranger));
            break;
        case Fault::StrangerOffTheSeatsServerList:
            // Seat 7 does not exist at a three-seat table. The flag before it chooses which of the
            // result's lists names the stranger, and the next case sends the same seat through the
            // other one.
            server.send(FaultFrames::resultWithStranger(modeltest::kUserId, kOther, kStranger, true, 7));
            break;
        case Fault::StrangerOffTheSeatsClientList:
            server.send(FaultFrames::resultWithStranger(modeltest::kUserId, kOther, kStranger, false, 7));
            break;
        case Fault::StrangerOnTheEmptySeat:
            // Unlike 7, seat 2 is a valid index with nobody on it, so a range check on the seat
            // alone would not catch this stranger.
            server.send(FaultFrames::resultWithStranger(modeltest::kUserId, kOther, kStranger, false, 2));
            break;
        }
    }

    // Looks through the row marks of each seat, side and row, and one visible mark is enough. It
    // shows that the settlement had visibly begun when the connection was cut.
    bool anyRowWinShown() const {
        for (int seat = 0; seat < 3; ++seat) {
            for (int side = 0; side < PokerSlotsNode::SIDE_COUNT; ++side) {
                for (int row = 0; row < 3; ++row) {
                    if (screen()->getPokerSlotsNode(seat)->getRowWinSprite(side, row)->isVisible()) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    std::vector<std::string> handledCalls() const { return GetParam().handled; }

    // The notice is awaited first, then both ends are checked to be closed. The call list is
    // compared whole, so a handler that ran without being listed fails the case just as a missing
    // one does.
    void expectNotice() {
        ASSERT_TRUE(pumpUntil([this] { return noticeShown(NOTICE_RECONNECT_ERROR); }));
        EXPECT_FALSE(RequestResponseManager::getInstance()->isConnected());
        EXPECT_TRUE(server.waitForClientGone(5s));
        EXPECT_EQ(calls, handledCalls());
        EXPECT_TRUE(controller->getInGame()) << "the table waits behind the notice";
    }

    void expectIgnored() {
        // The opponent's submit right behind the fault lands on his board: the stream was read on
        // whole, and everything before it has been handled.
        server.send(FaultFrames::firstSubmitOf(1, kOther));
        // Waiting for the last cell of the submit means that the opponent's cards are down before
        // the checks start. His server seat 1 is shown as client seat 0.
        const int lastCell = FaultFrames::firstSubmitCells().back();
        ASSERT_TRUE(pumpUntil([this, lastCell] { return screen()->getPokerSlotsNode(0)->pokerIsVisible(lastCell); }));
        // The calls expected from the fault come first and the opponent's submit last, which also
        // checks that the messages were handled in the order they were sent.
        std::vector<std::string> expected = handledCalls();
        expected.push_back("playerSubmitted(" + std::to_string(kOther) + ")");
        EXPECT_EQ(calls, expected);
        EXPECT_TRUE(RequestResponseManager::getInstance()->isConnected());
        EXPECT_FALSE(notice()->getIsShow());
        // Model and screen must both still hold the five dealt cards and input must be open, so
        // the user's turn has survived the fault.
        EXPECT_EQ(PlayerModel::getInstance()->getUser()->getPokerDealt().size(), 5u);
        EXPECT_EQ(screen()->getUserPokers().size(), 5u);
        EXPECT_TRUE(screen()->getCanOperate());
        EXPECT_EQ(PlayerModel::getInstance()->getPlayer(kStranger), nullptr);
        EXPECT_EQ(PlayerModel::getInstance()->getPlayerNumInDesk(), 2);
        EXPECT_TRUE(screen()->getPokerSends(1).empty()) << "nothing dealt to the empty seat";
        for (int cell = 0; cell < 13; ++cell) {
            EXPECT_FALSE(screen()->getPokerSlotsNode(1)->pokerIsVisible(cell)) << "empty seat's cell " << cell;
        }
    }

    void expectSettled() {
        // The desk turns idle once the result is taken in, while the settlement is still to be
        // shown; the chips are checked at this point and the animation is run afterwards.
        ASSERT_TRUE(pumpUntil([] { return GameDeskModel::getInstance()->getDeskState() == DESK_STATE_IDLE; }));
        EXPECT_EQ(calls, handledCalls());
        PlayerModel* players = PlayerModel::getInstance();
        EXPECT_EQ(players->getPlayer(kStranger), nullptr);
        EXPECT_EQ(players->getPlayerNumInDesk(), 2);
        // The opponent pays his 6 points; the user also keeps the point the stranger lost to him.
        EXPECT_EQ(players->getPlayer(kOther)->getCoinNum(), kChips - 600);
        // At 100 chips a point, the opponent's 6 points bring 600 and the stranger's single point
        // 100, hence 700. The changes of the two seated players therefore do not add up to zero.
        EXPECT_EQ(players->getUser()->getCoinNum(), kChips + 700);
        // The settlement plays out to its end.
        frames(8.0f);
        // Checked after the animation, so a settlement that trips over the stranger's entry
        // halfway would show up here as a lost connection or a notice.
        EXPECT_TRUE(RequestResponseManager::getInstance()->isConnected());
        EXPECT_FALSE(notice()->getIsShow());
    }

    std::vector<std::string> calls;
    // Guards logLines, which the connection's reader thread writes through the sink while the test
    // reads it.
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

TEST_P(PeerFaultTest, MidHandTheTableCopesAndTheUserGetsBack) {
    const FaultCase& fault = GetParam();
    joinAndDeal();
    ASSERT_FALSE(HasFatalFailure());
    const std::string otherDealt = "rawCards(" + std::to_string(kOther) + ")";
    // The opponent's deal is the last call of the opening. Clearing the list before it has arrived
    // would leave it among the fault's calls and break the exact comparison.
    ASSERT_TRUE(pumpUntil([&] { return !calls.empty() && calls.back() == otherDealt; }));
    calls.clear();
    inject(fault.fault);
    ASSERT_FALSE(HasFatalFailure());
    switch (fault.outcome) {
    case Outcome::Notice:
        expectNotice();
        if (fault.fault == Fault::Silence) {
            // Two or more pings show that the client kept asking and got no answer, so the notice
            // came from the silence and not from a closed socket.
            EXPECT_GE(server.framesWithId(11000).size(), 2u) << "pings went out unanswered";
        }
        break;
    case Outcome::Ignored:
        expectIgnored();
        break;
    case Outcome::Settled:
        expectSettled();
        break;
    }
    // Read after the outcome check, by which time the client has already reacted to the bad input
    // and the line should have been written.
    if (fault.logged != nullptr) {
        EXPECT_TRUE(logged(fault.logged)) << fault.logged;
    }
    if (HasFatalFailure()) {
        return;
    }
    // After a Notice outcome the connection is already gone. The other cases are still connected,
    // so they are dropped here, and each case then takes the same way back.
    if (fault.outcome != Outcome::Notice) {
        dropAndWaitForTheNotice();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(rejoin());
    // The first connection and the one of the rejoin; a higher number would mean that the client
    // had also reconnected by itself.
    EXPECT_EQ(server.connections(), 2);
    expectCleanIdleTable("after the rejoin");
}

INSTANTIATE_TEST_SUITE_P(Faults, PeerFaultTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FaultCase>& test) { return std::string(test.param.name); });

// The lost connection's notice beyond its first Reconnect.
class LostConnectionTest : public FaultTable {
protected:
    // The game mode and the connect timeout live in singletons that outlast the test, so they are
    // put back even if a test stopped halfway.
    void TearDown() override {
        GameModel::getInstance()->setCurGameModel(0);
        RequestResponseManager::getInstance()->setConnectTimeout(8000);
        FaultTable::TearDown();
    }
};

// Cancel has to clear the desk, the players and the keep-alive, so that the lobby's later join
// starts from nothing and does not resume the old session.
TEST_F(LostConnectionTest, CancelLeavesTheTableAndTheLobbyJoinsAgain) {
    joinAndDeal();
    ASSERT_FALSE(HasFatalFailure());
    dropAndWaitForTheNotice();
    ASSERT_FALSE(HasFatalFailure());
    // Kept because the same layer is needed once more after the table has been left, to take it
    // out of the scene.
    MainGameLayer* left = screen();
    left->getNotificationDialog()->btnCallback(left->getNotificationDialog()->getButton(NotificationDialog::CANCEL));
    frames(0.5f);
    EXPECT_FALSE(controller->getInGame());
    EXPECT_EQ(GameDeskModel::getInstance()->getDeskID(), -1);
    EXPECT_TRUE(PlayerModel::getInstance()->getPlayers().empty());
    EXPECT_FALSE(RequestResponseManager::getInstance()->needKeepAlive());
    EXPECT_FALSE(RequestResponseManager::getInstance()->isConnected());
    left->removeFromParent();

    // The lobby picks the table again: connect, handshake, join request, snapshot.
    GameModel* game = GameModel::getInstance();
    game->setCurGameModel(GAME_MODE_QUICK_PLAY);
    game->setServerData("127.0.0.1", server.port());
    // Answered with 0, the client is not put back at a table by the server, so it has to ask with
    // 12000. The reply set below supplies the snapshot, and the count further down checks that it
    // asked exactly once.
    server.answerPing(0);
    server.setReply(12000, [](const peer::PeerFrame&) {
        return peer::ServerMessages::idleSnapshot(kDeskId, 11, kStake,
                                                  {{modeltest::kUserId, 0, kChips}, {kOther, 1, kChips}}, {});
    });
    game->connectToServer(false);
    ASSERT_TRUE(pumpUntil([this] { return controller->getInGame(); }));
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(server.framesWithId(12000).size(), 1u);
    if (screen()->getParent() == nullptr) {
        scene->addChild(screen());
    }
    expectCleanIdleTable("after joining from the lobby");
}

// Covers a server that accepts the connection but never answers the handshake. The client must
// give up by its own timeout, show the notice again and stay at the table, so that another
// Reconnect can succeed.
TEST_F(LostConnectionTest, AHandshakeNeverAnsweredShowsTheNoticeAgainAndTheNextTryGetsBack) {
    joinAndDeal();
    ASSERT_FALSE(HasFatalFailure());
    dropAndWaitForTheNotice();
    ASSERT_FALSE(HasFatalFailure());
    server.clearReply(10000);
    // 300 ms makes the unanswered handshake fail quickly instead of after the usual 8 s.
    RequestResponseManager::getInstance()->setConnectTimeout(300);
    notice()->btnCallback(notice()->getButton(NotificationDialog::RECONNECT));
    frames(0.5f);
    // The first notice must be gone before the second is awaited; otherwise the wait below would
    // be met by the old one.
    EXPECT_FALSE(notice()->getIsShow());
    // The second connection reaches the server, so what fails is the handshake and not the
    // connecting.
    ASSERT_TRUE(server.waitForConnections(2, 10s));
    ASSERT_TRUE(pumpUntil([this] { return noticeShown(NOTICE_RECONNECT_ERROR); }));
    EXPECT_FALSE(RequestResponseManager::getInstance()->isConnected());
    EXPECT_TRUE(controller->getInGame());
    // The frames step the connection's clock: the short limit would also cut off an answered
    // handshake on a loaded machine.
    RequestResponseManager::getInstance()->setConnectTimeout(8000);
    ASSERT_TRUE(rejoin());
    EXPECT_EQ(server.connections(), 3);
    expectCleanIdleTable("after the second try");
}

TEST_F(LostConnectionTest, BackInTheSameHandTheUserPlaysOnWithTheTimeLeft) {
    joinAndDeal();
    ASSERT_FALSE(HasFatalFailure());
    dropAndWaitForTheNotice();
    ASSERT_FALSE(HasFatalFailure());
    server.answerPing(1);
    notice()->btnCallback(notice()->getButton(NotificationDialog::RECONNECT));
    ASSERT_TRUE(server.waitForConnections(2, 10s));
    ASSERT_TRUE(pumpUntil([] { return RequestResponseManager::getInstance()->isConnected(); }));

    using peer::ServerMessages;
    const ServerMessages::SnapshotDesk desk{kDeskId, 11, 1, 1, kStake, 1, 0, 3000, 10000, 15000, 60000, 0};
    // 4000 is the user's remaining turn time in milliseconds and the five pairs are the cards
    // still in hand. The opponent's list of cards is left empty.
    const ServerMessages::SnapshotPlayer user{
        modeltest::kUserId, 0, kChips, 0, 0, 5, false, false, 4000, false, {}, {},
        {{3, 14}, {2, 14}, {1, 5}, {0, 9}, {3, 9}}, {}};
    const ServerMessages::SnapshotPlayer other{kOther, 1, kChips, 0, 0, 5, false, false, 4000, false, {}, {}, {}, {}};
    server.send(ServerMessages::snapshot(desk, {user, other}, {}, modeltest::kUserId));
    ASSERT_TRUE(pumpUntil([this] { return screen()->getCanOperate(); }));
    EXPECT_FALSE(notice()->getIsShow());
    EXPECT_EQ(screen()->getUserPokers().size(), 5u);

    // The turn runs on from the 4 s the server gives, not from the deal before the drop.
    frames(3.5f);
    // 3.5 s is still inside the 4 s left, so no submit may have gone out. The next second brings
    // the total to 4.5 s, past the limit, and the timer must send exactly one.
    EXPECT_EQ(receivedBeforeMarker(kSubmitRequest), 0);
    frames(1.0f);
    ASSERT_TRUE(pumpUntil([this] { return server.framesWithId(15000).size() == 1; }));
    const std::vector<uint8_t> body = server.framesWithId(15000).front().body;
    // user id, session text, the time-out flag, then five placed cards
    const size_t flagAt = 4 + std::string("session-1").size() + 1;
    // The flag lies at 4 + 9 + 1 = 14, followed by the card count at 15 and five cards of 3 bytes
    // each, which makes 31 bytes in all.
    ASSERT_EQ(body.size(), flagAt + 2 + 5 * 3);
    EXPECT_EQ(body[flagAt], 1) << "the timer sent it";
    EXPECT_EQ(body[flagAt + 1], 5);
    // One more second shows that the timer does not submit the same round twice.
    frames(1.0f);
    EXPECT_EQ(receivedBeforeMarker(kSubmitRequest), 1);
}

TEST_F(LostConnectionTest, ReconnectedToAServerThatNoLongerSeatsTheUserTheTableIsLeftWithTheLobbyNotice) {
    joinAndDeal();
    ASSERT_FALSE(HasFatalFailure());
    dropAndWaitForTheNotice();
    ASSERT_FALSE(HasFatalFailure());
    // The lobby's queue is shared between tests, so older entries are cleared first; the front
    // entry checked at the end is then the one this reconnect raised.
    while (HallManager::getInstance()->getFrontNotification() != -1) {
        HallManager::getInstance()->frontNotificationProceed();
    }
    server.answerPing(0); // the server took the user off the table meanwhile
    notice()->btnCallback(notice()->getButton(NotificationDialog::RECONNECT));
    ASSERT_TRUE(server.waitForConnections(2, 10s));
    ASSERT_TRUE(pumpUntil([this] { return !controller->getInGame(); }));
    EXPECT_EQ(GameDeskModel::getInstance()->getDeskID(), -1);
    EXPECT_TRUE(PlayerModel::getInstance()->getPlayers().empty());
    EXPECT_EQ(HallManager::getInstance()->getFrontNotification(), NOTICE_QUIT_DESK_OFFLINE);
    // Takes the entry off again so that it does not stay in the shared queue for a later test.
    HallManager::getInstance()->frontNotificationProceed();
}

// The server's error message in the middle of a hand.
enum class ErrorOutcome {
    Notice,      // the table shows the notice and the hand goes on
    ResetNotice, // the connection is dropped on purpose and the table shows the notice
    TableLeft,   // the user is taken off the table
    Nothing,     // the hand goes on as if nothing came
};

// notice is read only for the Notice and ResetNotice outcomes, which therefore have to set it; the
// other rows leave it at -1.
struct ErrorCase {
    const char* name;
    int code;
    ErrorOutcome outcome;
    int notice = -1;
};

void PrintTo(const ErrorCase& error, std::ostream* out) {
    *out << error.name;
}

const ErrorCase kErrors[] = {
    {"NetworkError", 1001, ErrorOutcome::Notice, NOTICE_NETWORK_ERROR},
    {"DeskFull", 3006, ErrorOutcome::Notice, NOTICE_DESK_FULL},
    {"SessionInvalid", 1002, ErrorOutcome::ResetNotice, NOTICE_SESSION_INVALID},
    {"ServerInvalid", 2002, ErrorOutcome::ResetNotice, NOTICE_SERVER_INVALID},
    {"DeskGone", 3005, ErrorOutcome::TableLeft},
    {"WrongCipherOutsideAPrivateJoin", 1005, ErrorOutcome::Nothing},
    {"UnknownCode", 777, ErrorOutcome::Nothing},
};

// Runs each error code against a freshly dealt hand. The opponent's submit serves as proof of
// life: its cards can land only if the connection and the table both still work after the error.
class ServerErrorTest : public FaultTable, public testing::WithParamInterface<ErrorCase> {
protected:
    // The opponent's submit behind the error lands on his board.
    bool handGoesOn() {
        server.send(FaultFrames::firstSubmitOf(1, kOther));
        const int lastCell = FaultFrames::firstSubmitCells().back();
        return pumpUntil([this, lastCell] { return screen()->getPokerSlotsNode(0)->pokerIsVisible(lastCell); });
    }
};

TEST_P(ServerErrorTest, MidHandTheTableAnswersTheCode) {
    const ErrorCase& error = GetParam();
    joinAndDeal();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> calls;
    controller->setHandlerListener([&calls](const std::string& call) { calls.push_back(call); });
    server.send(peer::ServerMessages::error(error.code));
    const std::string handled = "serverErrorResponed(" + std::to_string(error.code) + ")";
    const bool arrived = pumpUntil([&] { return !calls.empty() && calls.back() == handled; });
    // The listener refers to the local list, so it is removed before the assertion below can leave
    // the test.
    controller->setHandlerListener(nullptr);
    ASSERT_TRUE(arrived);
    // The handler call is recorded before its effects are necessarily on screen; half a second of
    // frames lets the notice or the leaving of the table come about.
    frames(0.5f);
    RequestResponseManager* connection = RequestResponseManager::getInstance();
    switch (error.outcome) {
    case ErrorOutcome::Notice:
        EXPECT_TRUE(noticeShown(error.notice)) << notice()->getType();
        EXPECT_TRUE(handGoesOn());
        break;
    case ErrorOutcome::ResetNotice:
        EXPECT_TRUE(noticeShown(error.notice)) << notice()->getType();
        // The notice may be up before the socket is closed, so the disconnect is waited for, first
        // on the client's side and then on the server's. Keep-alive must be off as well.
        EXPECT_TRUE(pumpUntil([connection] { return !connection->isConnected(); }));
        EXPECT_TRUE(server.waitForClientGone(5s));
        EXPECT_FALSE(connection->needKeepAlive());
        // A reset is no lost connection: its notice stays.
        frames(1.0f);
        EXPECT_TRUE(noticeShown(error.notice)) << notice()->getType();
        break;
    // Leaving the table clears the same state as Cancel on the connection notice: no desk, no
    // players, no keep-alive.
    case ErrorOutcome::TableLeft:
        EXPECT_FALSE(controller->getInGame());
        EXPECT_EQ(GameDeskModel::getInstance()->getDeskID(), -1);
        EXPECT_TRUE(PlayerModel::getInstance()->getPlayers().empty());
        EXPECT_FALSE(connection->needKeepAlive());
        break;
    case ErrorOutcome::Nothing:
        EXPECT_FALSE(notice()->getIsShow());
        EXPECT_TRUE(connection->isConnected());
        EXPECT_TRUE(handGoesOn());
        // Checked after the opponent's submit has landed, so the user's five cards have outlived
        // both the error and the message behind it.
        EXPECT_EQ(screen()->getUserPokers().size(), 5u);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, ServerErrorTest, testing::ValuesIn(kErrors),
                         [](const testing::TestParamInfo<ErrorCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace faults
