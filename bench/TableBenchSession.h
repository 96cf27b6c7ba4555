#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "peer/GameServerPeer.h"
#include "peer/ServerMessages.h"
#include "peer/WebServicePeer.h"

namespace engine {
class Director;
} // namespace engine
class MainGameLayer;
class MainGameManager;

namespace tablebench {

constexpr int kUserId = 1000;
constexpr float kFrame = 1.0f / 60;

// A card of a deal and where its player puts it; -1 for the discard.
struct Placed {
    int suit;
    int rank;
    int cell;
};

// Every card of one hand, by player (server seat) and deal: five cards, then four deals of three whose
// last card is discarded. The boards fill the top row first (opening with a pair of sixes or better),
// then the middle and bottom rows in turn.
using HandCards = std::vector<std::vector<std::vector<Placed>>>;
HandCards shuffledHand(unsigned seed);

// The table screen at a three-seat desk, driven the way the game server drives it: the loopback
// peer sends the messages (the web-service peer answers the players' profiles), the frame pump's
// server steps hand them to the table, the user's cards are dragged by injected touches and sent by OK.
class TableBenchSession {
public:
    // The user and two others, by server seat.
    static const std::vector<peer::ServerMessages::Seated>& players();

    TableBenchSession();
    ~TableBenchSession();
    TableBenchSession(const TableBenchSession&) = delete;
    TableBenchSession& operator=(const TableBenchSession&) = delete;

    // Joins the idle desk; false when the table did not come up.
    bool join();
    bool startHand(int hand);
    // One deal: the user's cards open and the others' face down; true once the user may arrange.
    bool deal(int round, const std::vector<Placed>& userCards);
    // The user's cards dragged to their cells and sent; the server accepts them and the others
    // submit theirs. True once the boards show every card.
    bool submit(const std::vector<Placed>& userCards, const std::vector<std::vector<Placed>>& otherCards);

    // The deal and the user's submit of one round, the others submitting with it.
    bool playRound(int round, const HandCards& cards);

    // The hand result: the user loses to the left seat and beats the right one, the left beats the
    // right. True once the settlement has played out and the desk is idle.
    bool finishHand();

    // One frame of the running app: the frame pump and every scheduled call and action.
    void update(float dt);
    // Advances the stepped clock by this much.
    void frames(float seconds);
    // Frames until done or ten seconds of wall time.
    bool pumpUntil(const std::function<bool()>& done);

    MainGameLayer* screen() const;
    peer::GameServerPeer& server() { return server_; }

private:
    void drag(int hand, int cell);

    peer::GameServerPeer server_;
    peer::WebServicePeer web_;
    engine::Director* director_ = nullptr;
    MainGameManager* controller_ = nullptr;
};

} // namespace tablebench
