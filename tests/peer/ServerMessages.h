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
};

} // namespace peer
