/*
 * Builds raw server frames as byte vectors, some well formed and some broken on purpose, for a
 * test to send to the client. Sound frames write a body and let WireBytes::frame put the message
 * id and length in front. Broken ones go wrong at different levels: in the length field, in the
 * number of bytes sent, or inside a body whose frame is complete. The functions share no changing
 * state, so they can be called in any order.
 */
#include "e2e/faults/FaultFrames.h"

#include "peer/ServerMessages.h"
#include "peer/WireBytes.h"

using peer::WireBytes;

namespace faults {

// Written field by field instead of through WireBytes::frame, which would work out the length
// itself.
std::vector<uint8_t> FaultFrames::lengthField(int32_t length) {
    return WireBytes().int32(length).int32(14001).int8(0).int32(1000).bytes();
}

std::vector<uint8_t> FaultFrames::garbage() {
    return WireBytes().text("GET /table HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").bytes();
}

std::vector<uint8_t> FaultFrames::cutShort() {
    const std::vector<uint8_t> whole = WireBytes::frame(23002, WireBytes().int8(1).int32(2001).text("hello there").bytes());
    // Cut after framing, so the length field still counts the whole body. That body takes at least
    // 16 bytes (1 + 4 + 11 for the text), more than the 12 kept here.
    return std::vector<uint8_t>(whole.begin(), whole.begin() + 12);
}

std::vector<uint8_t> FaultFrames::dealShortOfCards(int seat, int playerId) {
    WireBytes body;
    // The count says 5 cards but only two suit and rank pairs follow, 3/14 and 2/13. The frame
    // length matches these bytes, so the shortage shows only when the cards are read.
    body.int8(seat).int32(playerId).int32(2).int8(5).int8(3).int8(14).int8(2).int8(13);
    return WireBytes::frame(14001, body.bytes());
}

std::vector<uint8_t> FaultFrames::snapshotCutShort(int deskId, int userId, int opponentId) {
    std::vector<uint8_t> body =
        peer::ServerMessages::idleSnapshotBody(deskId, 11, 100, {{userId, 0, 5000}, {opponentId, 1, 5000}}, {});
    // Shortened before framing, unlike cutShort, so the frame arrives complete and only the body's
    // content runs out early.
    body.resize(body.size() - 2);
    return WireBytes::frame(12001, body);
}

std::vector<uint8_t> FaultFrames::unknownMessage(int32_t id) {
    return WireBytes::frame(id, WireBytes().int8(1).int8(2).int16(3).int16(4).bytes());
}

const std::vector<int>& FaultFrames::firstSubmitCells() {
    static const std::vector<int> cells = {0, 1, 2, 3, 8};
    return cells;
}

std::vector<uint8_t> FaultFrames::firstSubmitOf(int seat, int playerId) {
    WireBytes body;
    body.int8(seat).int32(playerId).int8(5);
    int rank = 10;
    for (int cell : firstSubmitCells()) {
        // Ranks run from 10 to 14 in suit 0, so cell 3 gets rank 13 and cell 8 gets rank 14. The
        // count of 5 written above must match the length of firstSubmitCells.
        body.int8(0).int8(rank++).int8(cell);
    }
    body.int8(0);
    return WireBytes::frame(15002, body.bytes());
}

namespace {

// Appends one comparison to an entry: the other side's seat and id, then the scores as the entry's
// owner sees them. The opposite entry needs the same numbers negated.
void compare(WireBytes& body, int seat, int uid, int top, int middle, int bottom, int scoop) {
    body.int8(seat).int32(uid).int32(top).int32(middle).int32(bottom).int32(scoop);
}

} // namespace

std::vector<uint8_t> FaultFrames::plainResult(int userId, int opponentId) {
    WireBytes body;
    body.int8(2);
    body.int8(0).int32(userId).int8(0).int8(0).int8(1);
    compare(body, 1, opponentId, 1, 1, 1, 3);
    body.int8(1).int32(opponentId).int8(0).int8(0).int8(1);
    compare(body, 0, userId, -1, -1, -1, -3);
    // No server list and no transfers, the two fields that resultWithStranger fills in.
    body.int8(0).int8(0);
    return WireBytes::frame(17002, body.bytes());
}

std::vector<uint8_t> FaultFrames::resultWithStranger(int userId, int opponentId, int strangerId, bool serverList,
                                                    int strangerSeat) {
    WireBytes body;
    body.int8(3);
    body.int8(0).int32(userId).int8(0).int8(0).int8(2);
    compare(body, 1, opponentId, 1, 1, 1, 3);
    compare(body, strangerSeat, strangerId, 1, 0, 0, 0);
    body.int8(1).int32(opponentId).int8(0).int8(0).int8(1);
    compare(body, 0, userId, -1, -1, -1, -3);
    body.int8(strangerSeat).int32(strangerId).int8(1).int8(1).int8(1);
    compare(body, 0, userId, -1, 0, 0, 0);
    body.int8(serverList ? 1 : 0).int8(2);
    // Each transfer names the payer, the receiver and the chips. At 100 chips a point, 600 matches
    // the 1 + 1 + 1 + 3 points against the opponent and 100 the single point against the stranger.
    body.int32(opponentId).int32(userId).int32(600);
    body.int32(strangerId).int32(userId).int32(100);
    return WireBytes::frame(17002, body.bytes());
}

} // namespace faults
