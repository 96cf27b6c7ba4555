#pragma once

#include "peer/WireBytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gstest {

// One server message as the server writes it, with the log text it must read as.
struct Golden {
    int id;
    std::vector<uint8_t> body;
    std::string log;
};

// Every message id of the catalogue (the user is 1000 at server seat 0, another player 2000 at seat
// 1, desk 8), plus ids outside it.
std::vector<Golden> goldenMessages();

// A snapshot entry of a player in the hand: one board card, then for the user the pending submit or
// two dealt cards, and one discard.
peer::WireBytes& playingEntry(peer::WireBytes& w, int uid, int seat, bool submitted);

} // namespace gstest
