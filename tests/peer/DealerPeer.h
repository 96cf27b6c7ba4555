#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "peer/DealerOutbox.h"
#include "peer/DealerTable.h"
#include "peer/GameServerPeer.h"
#include "peer/ServerMessages.h"

namespace peer {

// A small game server for tests, on top of GameServerPeer, that speaks only the protocol. It seats the
// client (the user) and one or two scripted seats, shuffles with a seed, deals the five-card first
// deal and four rounds of three (fourteen cards at once to a Fantasyland player and to everybody at a
// fourteen-card desk), tells each client of the other seats' deals and submits, checks every request
// a client sends, and ends each hand with the hand result: row scores with royalties, scoops, fouls,
// next-hand Fantasyland and the chip transfers. The user's chat lines come back to the table as the
// server broadcasts them, and sendChat speaks for a scripted seat. The user's gift requests are paid
// from Options.giftPrices and broadcast (24002); sendGift and sendAddFriend act for a scripted seat.
// Friend requests (25000) and invitations to the table (18011) are only taken in.
//
// Use: construct with Options, point the client at port() and let it connect: the handshake is
// answered (telling a user who already joined that it is at the table, followed by the snapshot) and so
// is the keep-alive. Then sendSnapshot() (or let the client's join request be answered), wait for
// userReady() (the client's auto-ready) and call startHand(); the hand runs as the client submits, and
// waitForHands(n) waits for the n-th hand result. Options.fee must be the fee the client's desk
// configuration gives (public desks carry none). A ten-hand session is ten rounds of: wait for
// userReady(), startHand(), pump the client until hands().size() grows.
// More players: addPlayer gives another player a connection of its own (its own port); once its client
// asks to join, between hands, it takes the place of a scripted seat (asking during a hand, it watches
// it with the table's snapshot and what the others see, and sits down when the hand ends) (the others are told the seat's
// player left, 18002, and the new one sat down, 13002). A player who leaves gets a scripted seat back;
// in a hand its seat is played to the end by the script. Every message is written for its recipient
// (its own cards, its own snapshot, its submit accepted where the others see it broadcast) and goes out
// on one sender thread, in the order the table made it, to the connection it was made for.
// The scripted seats see all the cards they will get in a hand and pick their discards and board:
// not fouled where they can, queens or better on top for the seat that seeks Fantasyland.
// Scoring (the dealer's own rules): one point per row won, three more for winning all three rows, a
// fouled board loses every row and the scoop to a board that is not fouled, and each row's score also
// carries the difference of the two rows' royalties (none for a fouled board). Chips follow the table's
// rule: score x stake, the winner of a pair paying the fee on its gain, a loser paying no more than it
// has (then the result tells the client to follow its transfers).
// Threads: the replies run on the peers' threads; every public call is safe from any other thread.
class DealerPeer {
public:
    struct Options {
        int deskId = 77;
        int deskConfigId = 11;
        int stake = 100;
        int fee = 0; // percent, as the desk configuration the client holds
        bool fourteen = false; // a desk of type 2 or 4
        int userId = 1000;
        int userSeat = 0;
        std::vector<int> botIds = {2001}; // scripted seats, on the server seats after the user's
        int64_t chips = 100000;
        uint32_t seed = 1;
        int turnMillis = 3000;
        int fantasyTurnMillis = 6000;
        int prepareMillis = 3000;
        // Index into botIds of the scripted seat that aims for Fantasyland (-1: none does).
        int fantasySeeker = 0;
        // Seats that play the first hand in Fantasyland, as if they had earned it before.
        std::vector<int> fantasyUids;
        // The user's seat is played like the scripted ones, with no client needed.
        bool scriptUser = false;
        // Shuffled boards a scripted seat tries for each choice of discards, besides its grouped one.
        int planShuffles = 6;
        // What each gift id costs its sender; a gift not listed costs nothing.
        std::map<int, int64_t> giftPrices;
        // Applied to every connection the table opens (the user's and each added player's), with the
        // player it is for.
        std::function<void(GameServerPeer&, int uid)> configureWire;
        // Checks a private table's create (18009) and join (18013) requests: 0 seats the player as a
        // join request does, another value is the error code it is refused with. Unset: not served.
        std::function<int(int uid, const PeerFrame& frame)> admit;
    };

    // What the dealer holds for one seat, all cards with their cells (-1 off the board).
    using SeatState = DealerTable::SeatState;

    // One finished hand as the dealer scored it.
    using HandRecord = DealerTable::HandRecord;

    explicit DealerPeer(const Options& options);
    ~DealerPeer();
    DealerPeer(const DealerPeer&) = delete;
    DealerPeer& operator=(const DealerPeer&) = delete;

    unsigned short port() const { return wire_.port(); }
    // The raw peer: waits, received frames, closing the connection.
    GameServerPeer& wire() { return wire_; }

    // Another player's own connection, on its port: it takes a scripted seat's place when its client
    // asks to join between hands, or at the end of the hand that runs then. The port a player already
    // at the table (or waiting for a seat) has; 0 when no scripted seat is left to take.
    unsigned short addPlayer(int uid, int64_t chips);
    // The player leaves as by its own quit request; false when it had no place here.
    bool removePlayer(int uid);
    // The connection of a player who has (or had) one here; null for others.
    GameServerPeer* wireFor(int uid);
    // True while the player is seated here (and has not left) or waits for a seat.
    bool hasPlayer(int uid) const;
    // Players with a client seated now (not counting those who left).
    int humanCount() const;
    // Every seated player with a client asked to be ready since the last hand (and there is one).
    bool humansReady() const;
    // Nobody with a client is seated or waits for a seat.
    bool empty() const;
    // The turn timer of a table with players who wait on each other: a player who owes a submit for
    // longer than the turn time and the grace has the script play its turn (its client told as if it
    // had submitted); one whose connection is gone is played by the script to the hand's end. Returns
    // the number of turns played.
    int playOverdueTurns(std::chrono::milliseconds grace);
    // Between hands, a player whose connection has been gone for longer than the grace leaves, when
    // another seated player is still connected (it would wait for that player's ready for ever).
    int dropAbsent(std::chrono::milliseconds grace);

    // The table as the dealer holds it now, at any stage of a hand.
    void sendSnapshot();
    // A new hand: every seat not yet ready is told ready, then the hand start and the first deal.
    // Ignored (and noted) while a hand runs.
    void startHand();
    bool waitForHands(int count, std::chrono::milliseconds timeout);

    // A table chat line from a seated player, as the server broadcasts it (the user's own lines are
    // echoed this way when they arrive).
    void sendChat(int uid, const std::string& text);
    // A gift from one seated player to another, paid and broadcast as the user's own gift requests
    // (24000) are. False, with nothing sent, when either is not seated.
    bool sendGift(int fromUid, int toUid, int giftId);
    // A seated player's friend request to the user (25001). The user's own requests (25000) are only
    // taken in.
    void sendAddFriend(int fromUid);

    bool handRunning() const;
    // The user asked to leave the table (and was told it left), or its seat went to another.
    bool userLeft() const;
    // The user asked to be ready since the last hand.
    bool userReady() const;
    int round() const; // 1-5 during a hand, 0 between hands
    SeatState seat(int uid) const;
    std::vector<HandRecord> hands() const;
    // The finished hands from this one on (the number of earlier ones), without copying those.
    std::vector<HandRecord> handsFrom(size_t first) const;
    // Every request that broke the rules, as a line of text; empty while the client behaved.
    std::vector<std::string> problems() const;
    // The dealer's own problem lines from this one on (not the requests it does not serve).
    std::vector<std::string> problemsFrom(size_t first) const;

    // The dealer's rules on thirteen-card boards, also for its own tests.
    static bool isFouled(const std::vector<ServerMessages::PlacedCard>& board);
    static bool earnsFantasy(const std::vector<ServerMessages::PlacedCard>& board);
    // The scores of one board against another (seat and uid left 0).
    static ServerMessages::Compare scoreBoards(const std::vector<ServerMessages::PlacedCard>& mine,
                                               const std::vector<ServerMessages::PlacedCard>& theirs);
    // The chips one comparison's score moves for this side; cut is the fee taken off a gain.
    static int64_t chipsFor(int score, int stake, int fee, int64_t& cut);

private:
    using Bytes = DealerTable::Bytes;
    using Placed = ServerMessages::PlacedCard;
    using Clock = DealerTable::Clock;
    using Out = DealerTable::Out;
    using Seat = DealerTable::Seat;
    using Joiner = DealerTable::Joiner;

    void wireUp(GameServerPeer& wire, int uid);
    void post(Out& out); // under the lock

    Bytes onPing(int uid, const PeerFrame& frame);
    Bytes onJoin(int uid, const PeerFrame& frame);
    Bytes onSubmit(int uid, const PeerFrame& frame);
    Bytes onReady(int uid, const PeerFrame& frame);
    Bytes onChat(int uid, const PeerFrame& frame);
    Bytes onGift(int uid, const PeerFrame& frame);
    Bytes onQuit(int uid, const PeerFrame& frame);
    std::map<int, bool> connectedPlayers() const;
    void onStalled(int uid); // under the player's connection's lock
    bool giftBytes(int fromUid, int toUid, int giftId, Out& out); // under the lock; false when not both seated
    void problem(const std::string& text);
    bool scripted(const Seat& seat) const;
    void rotateDealer();
    int actingSeat() const;

    Bytes snapshotBytes(int viewer);
    void dealRound(Out& out);
    void advance(Out& out);
    void botActs(Seat& bot, Out& out);
    void finishHand(Out& out);
    bool acceptSubmit(Seat& player, const std::vector<Placed>& cards, Out& out);
    void leave(Seat& seat, Out& out);
    void fillSeats(Out& out); // between hands: waiting players sit down, seats of leavers are scripted again
    void planBot(Seat& bot);
    void planFromBoard(Seat& seat);

    Options options_;
    mutable std::mutex mutex_;
    std::condition_variable handDone_;
    DealerTable table_;
    std::mt19937 random_;
    int hand_ = 0;
    int round_ = 0;
    int dealerPos_ = -1;
    std::vector<HandRecord> hands_;
    std::vector<std::string> problems_;
    std::map<int, GameServerPeer*> wires_; // every player's connection, kept while the table lives
    bool closing_ = false; // the table is going: nothing more is posted
    // It stops before any connection goes.
    DealerOutbox outbox_;
    std::vector<std::unique_ptr<GameServerPeer>> addedWires_;
    // Last, so that its thread stops before the state its replies use goes away.
    GameServerPeer wire_;
};

} // namespace peer
