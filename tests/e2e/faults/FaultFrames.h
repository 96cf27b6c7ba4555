#pragma once

#include <cstdint>
#include <vector>

namespace faults {

// Frames a misbehaving game server sends, written byte by byte with WireBytes so that no client
// code takes part in making them.
class FaultFrames {
public:
    // A frame head whose length field holds this value, then a few body bytes.
    static std::vector<uint8_t> lengthField(int32_t length);
    // Bytes of another protocol on the game-server port.
    static std::vector<uint8_t> garbage();
    // A frame whose length promises more body than the bytes that follow it.
    static std::vector<uint8_t> cutShort();
    // A deal (14001) whose card count promises more cards than its body holds.
    static std::vector<uint8_t> dealShortOfCards(int seat, int playerId);
    // A snapshot (12001) of an idle desk with the user and one opponent whose body ends inside its
    // observer count.
    static std::vector<uint8_t> snapshotCutShort(int deskId, int userId, int opponentId);
    // A frame of an id outside the catalogue, with six body bytes.
    static std::vector<uint8_t> unknownMessage(int32_t id);

    // Another seat's submit broadcast (15002) of a five-card deal placed on cells 0, 1, 2, 3 and 8.
    static std::vector<uint8_t> firstSubmitOf(int seat, int playerId);
    static const std::vector<int>& firstSubmitCells();

    // A hand result (17002) in which the user (server seat 0) wins 6 points from the opponent (seat 1).
    static std::vector<uint8_t> plainResult(int userId, int opponentId);
    // A hand result (17002) between the user and one opponent that also names a stranger: a result
    // entry and a comparison of a seat and a player the table does not have, and a transfer from him.
    // The user wins 6 points from the opponent; the stranger's transfer is 100 chips.
    static std::vector<uint8_t> resultWithStranger(int userId, int opponentId, int strangerId, bool serverList,
                                                   int strangerSeat);
};

} // namespace faults
