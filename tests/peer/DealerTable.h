#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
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

    // One finished hand as the dealer scored it.
    struct HandRecord {
        int hand = 0;
        int dealerSeat = 0; // server seat
        std::vector<SeatState> seats; // at the end of the hand, chips after the settlement
        std::vector<ServerMessages::Result> results;
        std::vector<int64_t> chipChanges; // per entry of seats
        std::vector<int> fantasyUids; // who played this hand in Fantasyland
        int64_t feeTaken = 0;
    };
    // What seating a player needs of the dealer: the desk, a scripted seat's chips and first id, the
    // connections and the table as a newcomer gets it.
    struct Seating {
        int deskId = 0;
        int64_t botChips = 0;
        int firstBotId = 0;
        const Wires* wires = nullptr;
        std::function<Bytes(int uid)> snapshot;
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

    // Between hands: waiting players who asked sit down, seats of leavers are scripted again.
    void fillSeats(Out& out, const Seating& seating);
    // Each seat as the viewer sees it; notes each seat's turn time left.
    std::vector<ServerMessages::SnapshotPlayer> snapshotPlayers(int viewer, bool inHand, int turnMillis,
                                                                int fantasyTurnMillis);
    // The chip transfers a hand's result tells, and whether the client must follow them.
    struct Settlement {
        std::vector<ServerMessages::Transfer> transfers;
        bool byTransfers = false;
    };
    // Scores every pair, settles the chips into the record and ends the hand on every seat.
    Settlement settle(int stake, int fee, bool fourteen, HandRecord& record);

    // A new hand on every seat from a shuffled deck: each seat's cards for the whole hand; the players
    // the hand start tells.
    std::vector<ServerMessages::HandPlayer> dealHand(bool fourteen, std::mt19937& random);
    // What is wrong with a submit of these cards from the seat's deal, as many as wanted, each on a
    // free cell of its board, as lines of text; empty for a legal one.
    static std::vector<std::string> submitFaults(const Seat& player, const std::vector<Placed>& cards, size_t wanted);
    // Takes a legal submit onto the board; the rest of the deal is discarded and returned.
    static std::vector<Placed> takeSubmit(Seat& player, const std::vector<Placed>& cards);

    // A scripted turn: the planned cards of this deal go on the board, the rest to dropped.
    static std::vector<Placed> playPlan(Seat& bot, std::vector<Placed>& dropped);

    static std::vector<ServerMessages::Card> bareCards(const std::vector<Placed>& cards);

private:
    Settlement pay(const std::vector<std::vector<int>>& scores, int stake, int fee, HandRecord& record);
    void seatJoiner(const Joiner& joiner, Out& out, const Seating& seating);

    std::vector<Seat> seats_;
    std::vector<Joiner> joiners_;
};

} // namespace peer
