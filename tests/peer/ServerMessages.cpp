/*
 * Builds the frames a game server sends to its clients, each made by a static function that keeps
 * no state, so calls are independent of each other. A function writes its fields in a fixed order
 * into a WireBytes body, then WireBytes::frame puts the length and message id in front. The body
 * carries no field names or tags, so the order and width of the writes are the format itself, and
 * a changed width shifts everything after it. Lists are written as a count followed by their
 * entries, except in fantasyCards, which writes no count.
 */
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

std::vector<uint8_t> ServerMessages::gift(int fromSeat, int fromUid, int64_t fromChips, int toSeat, int toUid,
                                          int giftId) {
    return WireBytes::frame(
        24002, WireBytes().int8(fromSeat).int32(fromUid).int64(fromChips).int8(toSeat).int32(toUid).int32(giftId).bytes());
}

std::vector<uint8_t> ServerMessages::addFriend(int fromSeat, int fromUid) {
    return WireBytes::frame(25001, WireBytes().int8(fromSeat).int32(fromUid).bytes());
}

// The count sits right before the cards, and a card takes two bytes. Two cards give a body of 1 +
// 4 + 4 + 1 + 2 * 2 = 14 bytes.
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
        // The constants fill the places where handStart writes state and inFantasy, so both
        // functions give the same bytes for a player with state 5 and no Fantasyland. The two
        // entry layouts have to change together.
        body.int32(player.uid).int8(player.seat).int64(player.coins).int32(5).int8(0);
    }
    return WireBytes::frame(20002, body.bytes());
}

std::vector<uint8_t> ServerMessages::idleSnapshot(int deskId, int deskConfigId, int stake,
                                                  const std::vector<Seated>& players, const std::vector<int>& observers) {
    // Adds only the header. The body stays available on its own for callers that need it without a
    // frame.
    return WireBytes::frame(12001, idleSnapshotBody(deskId, deskConfigId, stake, players, observers));
}

std::vector<uint8_t> ServerMessages::idleSnapshotBody(int deskId, int deskConfigId, int stake,
                                                      const std::vector<Seated>& players,
                                                      const std::vector<int>& observers) {
    WireBytes body;
    // Same field order as snapshot: the constants here stand for hand 0, deskStage -1, and, after
    // the stake, dealerPos 0 and currentPos 0.
    body.int32(deskId).int32(deskConfigId).int32(0).int32(-1).int32(stake).int8(0).int8(0);
    // The five times in snapshot's order: short prepare, prepare, turn, Fantasyland turn, and the
    // time left until the next start.
    body.int32(3000).int32(10000).int32(15000).int32(60000).int32(2500);
    body.int8(static_cast<int>(players.size()));
    for (const Seated& player : players) {
        // After the coins come deskHands 0, deskWin 0, state 3 and two cleared flags. State 3 ends
        // the entry here, because only entries with state 5 go on with in-hand fields.
        body.int32(player.uid).int8(player.seat).int64(player.coins).int32(0).int32(0).int32(3).int8(0).int8(0);
    }
    // The observer count takes four bytes, while the player count above takes one.
    body.int32(static_cast<int64_t>(observers.size()));
    for (int uid : observers) {
        body.int32(uid);
    }
    return body.bytes();
}

} // namespace peer

namespace peer {

namespace {

void placed(WireBytes& body, const std::vector<ServerMessages::PlacedCard>& cards) {
    // The count is a single byte, so a list must stay under 256 entries to be announced correctly.
    body.int8(static_cast<int>(cards.size()));
    for (const ServerMessages::PlacedCard& card : cards) {
        body.int8(card.suit).int8(card.rank).int8(card.cell);
    }
}

void bare(WireBytes& body, const std::vector<ServerMessages::Card>& cards) {
    body.int8(static_cast<int>(cards.size()));
    for (const ServerMessages::Card& card : cards) {
        body.int8(card.suit).int8(card.rank);
    }
}

// A null discard gives the single byte 0; otherwise the flag 1 is followed by suit and rank, three
// bytes in all. The reader needs the flag to know where the next field starts.
void discardField(WireBytes& body, const ServerMessages::Card* discard) {
    body.int8(discard != nullptr ? 1 : 0);
    if (discard != nullptr) {
        body.int8(discard->suit).int8(discard->rank);
    }
}

} // namespace

std::vector<uint8_t> ServerMessages::handStart(int hand, int stake, int dealerPos, int currentPos,
                                               const std::vector<HandPlayer>& players) {
    WireBytes body;
    body.int32(hand).int32(stake).int8(dealerPos).int8(currentPos).int8(static_cast<int>(players.size()));
    for (const HandPlayer& player : players) {
        body.int32(player.uid).int8(player.seat).int64(player.coins).int32(player.state).int8(player.inFantasy);
    }
    return WireBytes::frame(20002, body.bytes());
}

std::vector<uint8_t> ServerMessages::quitDesk(int seat, int playerId, int reason) {
    return WireBytes::frame(18002, WireBytes().int8(seat).int32(playerId).int32(reason).bytes());
}

std::vector<uint8_t> ServerMessages::newPlayer(int deskId, int seat, int playerId, int64_t coins, int state) {
    return WireBytes::frame(13002, WireBytes().int32(deskId).int8(seat).int32(playerId).int64(coins).int32(state).bytes());
}

std::vector<uint8_t> ServerMessages::ready(int seat, int playerId) {
    return WireBytes::frame(19002, WireBytes().int8(seat).int32(playerId).bytes());
}

// Carries no seat or player id. Two placed cards and a discard make 1 + 2 * 3 + 3 = 10 bytes.
std::vector<uint8_t> ServerMessages::submitAccepted(const std::vector<PlacedCard>& cards, const Card* discard) {
    WireBytes body;
    placed(body, cards);
    discardField(body, discard);
    return WireBytes::frame(15001, body.bytes());
}

std::vector<uint8_t> ServerMessages::submitBroadcast(int seat, int playerId, const std::vector<PlacedCard>& cards,
                                                     const Card* discard) {
    WireBytes body;
    // These five bytes are the only difference from the body of submitAccepted.
    body.int8(seat).int32(playerId);
    placed(body, cards);
    discardField(body, discard);
    return WireBytes::frame(15002, body.bytes());
}

std::vector<uint8_t> ServerMessages::fantasySubmitted(int seat, int playerId) {
    return WireBytes::frame(21002, WireBytes().int8(seat).int32(playerId).bytes());
}

std::vector<uint8_t> ServerMessages::fantasyCards(int seat, int playerId, const std::vector<Card>& thirteen,
                                                  Card discard) {
    WireBytes body;
    body.int8(seat).int32(playerId);
    // No count is written and the vector's size is not checked, so the caller must pass exactly
    // thirteen cards; the body is then 5 + 26 + 2 = 33 bytes. A different number would move the
    // discard.
    for (const Card& card : thirteen) {
        body.int8(card.suit).int8(card.rank);
    }
    body.int8(discard.suit).int8(discard.rank);
    return WireBytes::frame(22002, body.bytes());
}

std::vector<uint8_t> ServerMessages::handResult(const std::vector<Result>& results, bool serverList,
                                                const std::vector<Transfer>& transfers) {
    WireBytes body;
    body.int8(static_cast<int>(results.size()));
    for (const Result& result : results) {
        body.int8(result.seat).int32(result.uid).int8(result.foul).int8(result.fantasy);
        body.int8(static_cast<int>(result.compares.size()));
        // Each result holds its own counted list, so players may have different numbers of
        // opponents. Scores may be negative: -6 is written as FF FF FF FA.
        for (const Compare& compare : result.compares) {
            body.int8(compare.seat).int32(compare.uid);
            body.int32(compare.top).int32(compare.middle).int32(compare.bottom).int32(compare.scoop);
        }
    }
    body.int8(serverList).int8(static_cast<int>(transfers.size()));
    for (const Transfer& transfer : transfers) {
        body.int32(transfer.fromUid).int32(transfer.toUid).int32(transfer.chips);
    }
    return WireBytes::frame(17002, body.bytes());
}

// An entry has one of three lengths, chosen by the player's state and by whether its uid equals
// userId. The same desk therefore gives different bytes for different users.
std::vector<uint8_t> ServerMessages::snapshot(const SnapshotDesk& desk, const std::vector<SnapshotPlayer>& players,
                                              const std::vector<int>& observers, int userId) {
    WireBytes body;
    body.int32(desk.deskId).int32(desk.deskConfigId).int32(desk.hand).int32(desk.deskStage).int32(desk.stake);
    body.int8(desk.dealerPos).int8(desk.currentPos);
    body.int32(desk.shortPrepareMillis).int32(desk.prepareMillis).int32(desk.turnMillis);
    body.int32(desk.fantasyTurnMillis).int32(desk.startNextLeftMillis);
    body.int8(static_cast<int>(players.size()));
    for (const SnapshotPlayer& player : players) {
        body.int32(player.uid).int8(player.seat).int64(player.coins).int32(player.deskHands).int32(player.deskWin);
        body.int32(player.state).int8(player.inTakeOver).int8(player.inFantasy);
        // The entry ends after 27 bytes for a player outside the hand. The reader makes the same
        // choice from the state it has just read.
        if (player.state != 5) {
            continue;
        }
        body.int32(player.submitLeftMillis).int8(player.hasSubmitted);
        placed(body, player.current);
        // Other players show only their board and submit status; their pending cards and discards
        // stay out of the message.
        if (player.uid != userId) {
            continue;
        }
        // Submitted cards take three bytes each and dealt cards two, so the reader relies on the
        // hasSubmitted byte written earlier to tell which list follows.
        if (player.hasSubmitted) {
            placed(body, player.submitted);
        } else {
            bare(body, player.dealt);
        }
        bare(body, player.discarded);
    }
    body.int32(static_cast<int64_t>(observers.size()));
    for (int uid : observers) {
        body.int32(uid);
    }
    return WireBytes::frame(12001, body.bytes());
}

} // namespace peer
