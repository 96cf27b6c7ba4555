#pragma once

#include "peer/WireBytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace peer {

// Bodies and frames of the game server's own messages, written from the byte rules with WireBytes.
class ServerMessages {
public:
    struct Seated {
        int uid;
        int seat;
        int64_t coins;
    };

    static std::vector<uint8_t> pingAnswer(int64_t requestTime, int64_t responseTime, int isInDesk);
    static std::vector<uint8_t> syncAnswer(int type);
    static std::vector<uint8_t> error(int code);
    static std::vector<uint8_t> chat(int seat, int playerId, const std::string& text);
    // 24002: a gift bought at the table, with the sender's chips after paying.
    static std::vector<uint8_t> gift(int fromSeat, int fromUid, int64_t fromChips, int toSeat, int toUid, int giftId);
    // 25001: a seated player asks the user to be friends.
    static std::vector<uint8_t> addFriend(int fromSeat, int fromUid);

    struct Card {
        int suit;
        int rank;
    };
    // 14001: cards dealt to a player for a round.
    static std::vector<uint8_t> rawCards(int seat, int playerId, int deskState, const std::vector<Card>& cards);
    // 20002: a hand starts with these players, all in the hand (state 5), none in Fantasyland.
    static std::vector<uint8_t> deskStart(int hand, int stake, int dealerPos, int currentPos,
                                          const std::vector<Seated>& players);

    // A snapshot frame of an idle desk.
    static std::vector<uint8_t> idleSnapshot(int deskId, int deskConfigId, int stake,
                                             const std::vector<Seated>& players, const std::vector<int>& observers);
    // A snapshot body of an idle desk (no player in a hand) with the given seated players.
    static std::vector<uint8_t> idleSnapshotBody(int deskId, int deskConfigId, int stake,
                                                 const std::vector<Seated>& players,
                                                 const std::vector<int>& observers);
    // A card placed on a board, as the messages that place cards carry it.
    struct PlacedCard {
        int suit;
        int rank;
        int cell;
    };
    // One player of a hand start (20002), with its state and Fantasyland flag.
    struct HandPlayer {
        int uid;
        int seat;
        int64_t coins;
        int state;
        bool inFantasy;
    };
    static std::vector<uint8_t> handStart(int hand, int stake, int dealerPos, int currentPos,
                                          const std::vector<HandPlayer>& players);
    // 18002: a player left the table (reason 0: of its own accord).
    static std::vector<uint8_t> quitDesk(int seat, int playerId, int reason);
    // 13002: a player took a seat (state 3: seated, waiting for the next hand).
    static std::vector<uint8_t> newPlayer(int deskId, int seat, int playerId, int64_t coins, int state);
    // 19002: a player is ready for the next hand.
    static std::vector<uint8_t> ready(int seat, int playerId);
    // 15001 (the user's submit accepted) and 15002 (a player's submit told to the table); the discard
    // is written only when there is one.
    static std::vector<uint8_t> submitAccepted(const std::vector<PlacedCard>& cards, const Card* discard);
    static std::vector<uint8_t> submitBroadcast(int seat, int playerId, const std::vector<PlacedCard>& cards,
                                                const Card* discard);
    // 21002: a Fantasyland player finished arranging; 22002: its thirteen cards (cells 0-12 in order)
    // and its discard revealed.
    static std::vector<uint8_t> fantasySubmitted(int seat, int playerId);
    static std::vector<uint8_t> fantasyCards(int seat, int playerId, const std::vector<Card>& thirteen, Card discard);

    // 17002: the hand result, scores from each player's side against each opponent.
    struct Compare {
        int seat;
        int uid;
        int top;
        int middle;
        int bottom;
        int scoop;
    };
    struct Result {
        int seat;
        int uid;
        bool foul;
        bool fantasy;
        std::vector<Compare> compares;
    };
    struct Transfer {
        int fromUid;
        int toUid;
        int chips;
    };
    static std::vector<uint8_t> handResult(const std::vector<Result>& results, bool serverList,
                                           const std::vector<Transfer>& transfers);

    // 12001 at any stage: the desk fields (times in milliseconds) and the player entries, whose
    // in-hand fields are written only for players in the hand (state 5) and, for the user's entry,
    // the pending submit or the dealt cards and the discards.
    struct SnapshotDesk {
        int deskId;
        int deskConfigId;
        int hand;
        int deskStage;
        int stake;
        int dealerPos;
        int currentPos;
        int shortPrepareMillis;
        int prepareMillis;
        int turnMillis;
        int fantasyTurnMillis;
        int startNextLeftMillis;
    };
    struct SnapshotPlayer {
        int uid;
        int seat;
        int64_t coins;
        int deskHands;
        int deskWin;
        int state;
        bool inTakeOver;
        bool inFantasy;
        int submitLeftMillis;
        bool hasSubmitted;
        std::vector<PlacedCard> current;
        std::vector<PlacedCard> submitted;
        std::vector<Card> dealt;
        std::vector<Card> discarded;
    };
    static std::vector<uint8_t> snapshot(const SnapshotDesk& desk, const std::vector<SnapshotPlayer>& players,
                                         const std::vector<int>& observers, int userId);
};

} // namespace peer
