#include "peer/ServerMessages.h"

namespace peer {

std::vector<uint8_t> ServerMessages::pingAnswer(int64_t requestTime, int64_t responseTime, int isInDesk) {
    return WireBytes::frame(10001, WireBytes().int64(requestTime).int64(responseTime).int8(isInDesk).bytes());
}

std::vector<uint8_t> ServerMessages::syncAnswer(int type) {
    return WireBytes::frame(11001, WireBytes().int8(type).bytes());
}

std::vector<uint8_t> ServerMessages::error(int code) {
    return WireBytes::frame(990001, WireBytes().int32(code).bytes());
}

std::vector<uint8_t> ServerMessages::chat(int seat, int playerId, const std::string& text) {
    return WireBytes::frame(23002, WireBytes().int8(seat).int32(playerId).text(text).bytes());
}

std::vector<uint8_t> ServerMessages::rawCards(int seat, int playerId, int deskState, const std::vector<Card>& cards) {
    WireBytes body;
    body.int8(seat).int32(playerId).int32(deskState).int8(static_cast<int>(cards.size()));
    for (const Card& card : cards) {
        body.int8(card.suit).int8(card.rank);
    }
    return WireBytes::frame(14001, body.bytes());
}

std::vector<uint8_t> ServerMessages::deskStart(int hand, int stake, int dealerPos, int currentPos,
                                               const std::vector<Seated>& players) {
    WireBytes body;
    body.int32(hand).int32(stake).int8(dealerPos).int8(currentPos).int8(static_cast<int>(players.size()));
    for (const Seated& player : players) {
        body.int32(player.uid).int8(player.seat).int64(player.coins).int32(5).int8(0);
    }
    return WireBytes::frame(20002, body.bytes());
}

std::vector<uint8_t> ServerMessages::idleSnapshot(int deskId, int deskConfigId, int stake,
                                                  const std::vector<Seated>& players, const std::vector<int>& observers) {
    return WireBytes::frame(12001, idleSnapshotBody(deskId, deskConfigId, stake, players, observers));
}

std::vector<uint8_t> ServerMessages::idleSnapshotBody(int deskId, int deskConfigId, int stake,
                                                      const std::vector<Seated>& players,
                                                      const std::vector<int>& observers) {
    WireBytes body;
    body.int32(deskId).int32(deskConfigId).int32(0).int32(-1).int32(stake).int8(0).int8(0);
    body.int32(3000).int32(10000).int32(15000).int32(60000).int32(2500);
    body.int8(static_cast<int>(players.size()));
    for (const Seated& player : players) {
        body.int32(player.uid).int8(player.seat).int64(player.coins).int32(0).int32(0).int32(3).int8(0).int8(0);
    }
    body.int32(static_cast<int64_t>(observers.size()));
    for (int uid : observers) {
        body.int32(uid);
    }
    return body.bytes();
}

} // namespace peer
