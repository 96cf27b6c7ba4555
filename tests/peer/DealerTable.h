#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "peer/ServerMessages.h"

namespace peer {

class GameServerPeer;

// The dealer's seats and the players who wait for one. It takes no lock: the dealer's lock guards it.
class DealerTable {
public:
    using Bytes = std::vector<uint8_t>;
    using Placed = ServerMessages::PlacedCard;
    using Clock = std::chrono::steady_clock;
    // What the table has to say, per recipient (a player's uid), each in the order it was made.
    using Out = std::map<int, Bytes>;
    using Wires = std::map<int, GameServerPeer*>;

    // What the dealer holds for one seat, all cards with their cells (-1 off the board).
    struct SeatState {
        int uid = 0;
        int seat = 0;
        bool human = false; // a player with a client of its own (the user or an added player)
        int64_t chips = 0;
        bool playing = false;
        bool inFantasy = false; // in this hand (or the next one, between hands)
        std::vector<Placed> board;
        std::vector<Placed> dealt; // dealt this round, not yet placed
        std::vector<Placed> discards;
        int deskHands = 0;
        int deskWin = 0;
        int turnLeftMillis = 0; // the turn time left that the last snapshot told
    };

    struct Seat : SeatState {
        bool fantasyLike = false; // gets fourteen cards this hand
        bool submitted = false; // this round (a fantasyLike seat: its arrangement)
        bool seeksFantasy = false;
        bool ready = false; // for the next hand
        bool joined = false; // its client has the table
        bool left = false; // its player left; the script plays out a hand it was in
        bool takenOver = false; // the script plays for it to the hand's end
        std::vector<Placed> cards; // everything it gets this hand, in deal order
        std::vector<Placed> plan; // a scripted seat's cards with their final cells (-1: discard)
        std::vector<Placed> lastSubmit;
        Clock::time_point dealtAt;
        Clock::time_point absentSince; // while its connection is seen gone between hands
        bool absent = false;
    };
    // A player with a connection here who waits for a seat.
    struct Joiner {
        int uid = 0;
        int64_t chips = 0;
        bool asked = false; // its client asked to join
    };

    // The user on its seat and the scripted seats on the seats after it, in seat order.
    DealerTable(int userId, int userSeat, const std::vector<int>& botIds, int fantasySeeker, int64_t chips,
                const std::vector<int>& fantasyUids);

    std::vector<Seat>& seats() { return seats_; }
    const std::vector<Seat>& seats() const { return seats_; }
    std::vector<Joiner>& joiners() { return joiners_; }
    const std::vector<Joiner>& joiners() const { return joiners_; }

    Seat* seatOf(int uid); // a seat with a client whose player has not left
    const Seat* seatOf(int uid) const;
    const Seat* findSeat(int uid) const;
    Joiner* joinerOf(int uid);
    const Joiner* joinerOf(int uid) const;
    // False when the player was not waiting.
    bool dropJoiner(int uid);
    bool hasRoom() const; // a scripted seat or one whose player left
    int humanCount() const;
    bool humansReady() const;
    // Waiting players who asked to join during a hand.
    std::vector<int> watchers() const;
    void toAll(Out& out, const Bytes& bytes) const;
    void toOthers(Out& out, int uid, const Bytes& bytes) const;

    // A scripted player's id, from first on, that nobody at the table or with a connection has.
    int freeBotId(int first, const Wires& wires) const;
    // The port a player at the table (or waiting) has, 0 when no place is left for it, -1 when it can
    // wait for one.
    int placeFor(int uid, const Wires& wires) const;
    std::vector<std::pair<int, GameServerPeer*>> humanWires(const Wires& wires) const;
    // Notes who is seen gone between hands; the players gone for longer than the grace. anyoneHere:
    // another seated player is still connected.
    std::vector<int> markAbsent(const std::map<int, bool>& connected, Clock::time_point now,
                                std::chrono::milliseconds grace, bool& anyoneHere);

private:
    std::vector<Seat> seats_;
    std::vector<Joiner> joiners_;
};

} // namespace peer
