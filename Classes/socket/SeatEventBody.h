#pragma once

#include <cstdint>
#include <string>

class BodyReader;

// The body the new-player and sit-down broadcasts share: who took which seat with what.
struct SeatEventBody {
    int deskId = 0;
    int seat = 0;
    int playerId = 0;
    int64_t coin = 0;
    int state = 0;

    void read(BodyReader& body);
    // "<name> : [deskId = ..., seat = ..., playerId = ..., coin = ..., state = ...]"
    std::string toString(const std::string& name) const;
};
