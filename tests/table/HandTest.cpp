// One whole hand at the table against the loopback game server: join snapshot, hand start, the
// five-card deal and four three-card deals, each arranged by injected touches and sent by OK.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/EventDispatcher.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameButtonManager.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "peer/GameServerPeer.h"
#include "peer/ServerMessages.h"
#include "peer/WireBytes.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "support/SteppedClock.h"
#include "support/FramePump.h"
#include "table/TableFixture.h"

using namespace std::chrono_literals;
using peer::ServerMessages;
using peer::WireBytes;

namespace {

constexpr int kDeskId = 77;
constexpr int kOther = 2001;

// A card of one deal. Its index in the round is also its index in the user's hand, and playRound
// relies on that to pick the card to drag.
struct Card {
    int suit;
    int rank;
    int cell; // where the user puts it; -1 for the discard
};

// Runs the real client sockets against a server object in the same process. Messages arrive on
// socket threads but act on the table only when the test pumps a frame, so each wait has to go
// through pumpUntil; a plain sleep would never let a message through.
class HandTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The socket threads' polls move on with the pumped frames, not a tenth of a second each.
        testsupport::SteppedClock::install();
        controller = MainGameManager::getInstance();
        // The ping answer is set before the client learns the address, so that a ping on the new
        // connection finds it ready.
        server.answerPing(0);
        RequestResponseManager::getInstance()->setServer("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([] { return RequestResponseManager::getInstance()->isConnected(); }));
    }
    // The controller goes first, while the connection still exists. The pump then runs until the
    // connection is down, which needs the director and so must come before the fixture's own
    // teardown. The server is a member and outlives all of this.
    void TearDown() override {
        controller->quit();
        RequestResponseManager::getInstance()->reset();
        pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); });
        TableFixture::TearDown();
    }

    // One frame: the game-server steps of the pump, then the engine's frame.
    void frame() {
        // Messages are handled before the engine's frame, so what they change is already updated
        // and drawn in that same frame.
        SocketResponseManager::getInstance()->dealResponsesInGLThread();
        SocketResponseManager::getInstance()->dealErrorInGLThread();
        director->mainLoop(tabletest::kFrame);
    }
    // A short pause between frames: the deals' animations take a hundred frames of game time each,
    // and the socket threads move on with the stepped clock.
    bool pumpUntil(const std::function<bool()>& done) {
        // Gives up after 10 s of real time and returns false, so callers that depend on the
        // condition have to check the result.
        return testsupport::pumpUntil([this] { frame(); }, done, std::chrono::seconds(10), std::chrono::microseconds(200));
    }
    // Runs whole frames until at least the given game time has passed, so the last frame may
    // overshoot it.
    void frames(float seconds) {
        for (float done = 0; done < seconds; done += tabletest::kFrame) {
            frame();
        }
    }
    MainGameLayer* screen() const { return controller->getGameLayer(); }

    // Drags one card of the hand to a board cell as a single touch: all three events carry the
    // same id. The dispatcher works in world coordinates, so the table's own points are converted
    // first. The index must stay valid through a whole round, so a placed card has to keep its
    // position in the list until the submit.
    void drag(int hand, int cell) {
        engine::EventDispatcher* events = director->getEventDispatcher();
        MainGameLayer* table = screen();
        const engine::Vec2 from = table->convertToWorldSpace(table->getUserPokers()[hand]->getPosition());
        const engine::Vec2 to = table->convertToWorldSpace(table->getCellPoint(cell));
        events->dispatchTouchBegan(1, from);
        events->dispatchTouchMoved(1, to);
        events->dispatchTouchEnded(1, to);
        // Lets the card settle in its cell before the next one is picked up.
        frames(0.15f);
    }

    // The user's deal of one round: dealt, arranged by touch, sent by OK; returns the request body.
    std::vector<uint8_t> playRound(int deal, const std::vector<Card>& cards) {
        std::vector<ServerMessages::Card> dealt;
        for (const Card& card : cards) {
            dealt.push_back({card.suit, card.rank});
        }
        server.send(ServerMessages::rawCards(0, modeltest::kUserId, deal, dealt));
        // The other player's deal carries no cards, since the user may not see them.
        server.send(ServerMessages::rawCards(1, kOther, deal, {}));
        // The cards accept touches once the deal has flown in and opened, so dragging has to wait
        // for that.
        EXPECT_TRUE(pumpUntil([this] { return screen()->getCanOperate(); })) << "deal " << deal;
        for (size_t i = 0; i < cards.size(); ++i) {
            // The discard has no cell and is simply left in the hand.
            if (cards[i].cell >= 0) {
                drag(static_cast<int>(i), cards[i].cell);
            }
        }
        // The server keeps the requests of earlier rounds, so the count is taken before OK is
        // pressed. In the third round it is 2, the wait ends at 3, and the new request is at index
        // 2.
        const size_t before = server.framesWithId(15000).size();
        GameButtonManager::getInstance()->okCallback(nullptr);
        EXPECT_TRUE(pumpUntil([&] { return server.framesWithId(15000).size() > before; }));
        const auto sent = server.framesWithId(15000);
        // If no request came, an empty body is returned, so the caller's comparison fails and
        // nothing is read past the end.
        return sent.size() > before ? sent[before].body : std::vector<uint8_t>{};
    }
    // Builds the request body byte by byte instead of using the client's own writer, so an error
    // there cannot hide. The cards come in hand order and the discard is not sent.
    static std::vector<uint8_t> expectedSubmit(const std::vector<Card>& cards) {
        WireBytes body;
        body.int32(modeltest::kUserId).text("session-1");
        // The second number is the count of placed cards: all 5 of the first deal, and 2 of the 3
        // in each later one.
        body.int8(0).int8(cards.size() == 5 ? 5 : 2);
        for (const Card& card : cards) {
            if (card.cell >= 0) {
                body.int8(card.suit).int8(card.rank).int8(card.cell);
            }
        }
        return body.bytes();
    }
    // The accepted submit (15001) or another seat's submit (15002) with its discard.
    static WireBytes submitted(const std::vector<Card>& cards) {
        WireBytes body;
        // The count stands before the cards in the message, so it needs a pass of its own.
        int placed = 0;
        for (const Card& card : cards) {
            placed += card.cell >= 0 ? 1 : 0;
        }
        body.int8(placed);
        // Points into the caller's vector, which outlives this function. The format has room for
        // one discard, so a round may hold at most one card with cell -1.
        const Card* discard = nullptr;
        for (const Card& card : cards) {
            if (card.cell >= 0) {
                body.int8(card.suit).int8(card.rank).int8(card.cell);
            } else {
                discard = &card;
            }
        }
        // A 1 here is followed by the suit and rank of the discard, a 0 by nothing. The first deal
        // thus takes 1 + 15 + 1 = 17 bytes and a later one 1 + 6 + 1 + 2 = 10.
        body.int8(discard != nullptr ? 1 : 0);
        if (discard != nullptr) {
            body.int8(discard->suit).int8(discard->rank);
        }
        return body;
    }

    peer::GameServerPeer server;
    MainGameManager* controller = nullptr;
};

TEST_F(HandTest, AWholeHand)
{
    const std::vector<ServerMessages::Seated> players = {{modeltest::kUserId, 0, 5000}, {kOther, 1, 5000}};
    // The table is joined idle, and the hand starts with a separate message. That one is sent
    // after the client is in the game, so that it meets a finished table.
    server.send(ServerMessages::idleSnapshot(kDeskId, 11, 100, players, {}));
    ASSERT_TRUE(pumpUntil([this] { return controller->getInGame(); }));
    if (screen()->getParent() == nullptr) {
        scene->addChild(screen()); // no lobby to slide from
    }
    server.send(ServerMessages::deskStart(1, 100, 1, 0, players));
    ASSERT_TRUE(pumpUntil([] { return PlayerModel::getInstance()->getUser()->isPlaying(); }));

    // The first round fills cells 0 to 3 and 8, and each later one fills two more, so the 13 cells
    // are used once each. No card appears twice in the two tables together: a new round must keep
    // to both rules.
    const std::vector<std::vector<Card>> userRounds = {
        {{3, 14, 0}, {2, 14, 1}, {1, 5, 2}, {0, 9, 3}, {3, 9, 8}},
        {{3, 13, 4}, {2, 2, 9}, {1, 2, -1}},
        {{3, 12, 5}, {2, 3, 10}, {1, 3, -1}},
        {{3, 11, 6}, {2, 4, 11}, {1, 4, -1}},
        {{3, 10, 7}, {2, 5, 12}, {1, 6, -1}},
    };
    const std::vector<std::vector<Card>> otherRounds = {
        {{0, 14, 0}, {0, 13, 1}, {0, 12, 2}, {0, 11, 3}, {0, 10, 8}},
        {{1, 13, 4}, {1, 12, 9}, {1, 11, -1}},
        {{1, 10, 5}, {1, 9, 10}, {1, 8, -1}},
        {{1, 7, 6}, {2, 7, 11}, {3, 7, -1}},
        {{2, 6, 7}, {2, 8, 12}, {3, 8, -1}},
    };
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("deal " + std::to_string(round + 1));
        // Compares the request before the server answers, so it shows what the client sent from
        // the touches alone.
        EXPECT_EQ(playRound(round + 1, userRounds[round]), expectedSubmit(userRounds[round]));
        // The server accepts by sending the user's own cards back, and then reports the other
        // player's submit. The order matters for the submit state, which must end at 2.
        server.send(WireBytes::frame(15001, submitted(userRounds[round]).bytes()));
        WireBytes other;
        other.int8(1).int32(kOther).raw(submitted(otherRounds[round]).bytes());
        server.send(WireBytes::frame(15002, other.bytes()));
        ASSERT_TRUE(pumpUntil([this] { return screen()->getUserPokers().empty(); }));
        // Index 1 has a cell in every round, also where index 2 is the discard. The result of the
        // wait is not checked, because the loops below report a missing card by its cell.
        const Card& lastOther = otherRounds[round][1];
        pumpUntil([&] { return screen()->getPokerSlotsNode(0)->pokerIsVisible(lastOther.cell); });
        EXPECT_EQ(controller->getHasSubmitPoker(), 2);
        // Leaves time for the remaining cards to land after the awaited one.
        frames(0.3f);
        // The user's board and the other seat's board (client seat 0) show every placed card.
        for (const Card& card : userRounds[round]) {
            if (card.cell >= 0) {
                EXPECT_TRUE(screen()->getPokerSlotsNode(2)->pokerIsVisible(card.cell)) << "user cell " << card.cell;
            }
        }
        for (const Card& card : otherRounds[round]) {
            if (card.cell >= 0) {
                EXPECT_TRUE(screen()->getPokerSlotsNode(0)->pokerIsVisible(card.cell)) << "other cell " << card.cell;
            }
        }
        EXPECT_TRUE(screen()->getUserPokers().empty());
    }
}

} // namespace
