#pragma once

#include "peer/WireBytes.h"

#include <cstdint>
#include <vector>

namespace peer {

// Bodies and frames of the game server's own messages, written from the byte rules with WireBytes.
class ServerMessages {
public:
    static std::vector<uint8_t> pingAnswer(int64_t requestTime, int64_t responseTime, int isInDesk);
    static std::vector<uint8_t> syncAnswer(int type);
    static std::vector<uint8_t> error(int code);
    static std::vector<uint8_t> chat(int seat, int playerId, const std::string& text);

    // A snapshot body of an idle desk (no player in a hand) with the given seated players.
    struct Seated {
        int uid;
        int seat;
        int64_t coins;
    };
    static std::vector<uint8_t> idleSnapshotBody(int deskId, int deskConfigId, int stake,
                                                 const std::vector<Seated>& players,
                                                 const std::vector<int>& observers);
};

} // namespace peer
