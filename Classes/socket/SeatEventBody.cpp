/*
 * Reads the five fields in the fixed order they have on the wire, where swapping two reads would
 * misplace values, and formats them under the caller's message name.
 */
#include "socket/SeatEventBody.h"

#include "socket/BodyReader.h"

void SeatEventBody::read(BodyReader& body) {
    deskId = body.int32();
    seat = body.seat();
    playerId = body.int32();
    coin = body.int64();
    state = body.int32();
}

std::string SeatEventBody::toString(const std::string& name) const {
    return name + " : [deskId = " + std::to_string(deskId) + ", seat = " + std::to_string(seat) +
           ", playerId = " + std::to_string(playerId) + ", coin = " + std::to_string(coin) +
           ", state = " + std::to_string(state) + "]";
}
