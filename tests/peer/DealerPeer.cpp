/*
 * Plays the dealer of a card table for tests, with clients and scripted seats side by side. Each
 * request arrives on its player's own connection, takes the table's mutex, gathers answers per
 * user id in an Out and passes them to post, which queues them for the outbox thread to write.
 * startHand deals the first round, advance carries the hand on as far as the awaited submits
 * allow, and finishHand settles it and refills the seats. Requests that break the rules are mostly
 * noted in problems_ for the test to read, not answered.
 */
#include "peer/DealerPeer.h"

#include <algorithm>

#include "peer/DealerPlanner.h"
#include "peer/DealerRules.h"

namespace peer {

namespace {

using Placed = ServerMessages::PlacedCard;
using Card = ServerMessages::Card;

constexpr int kCells = DealerRules::CELLS;
constexpr int kFirstDeal = DealerRules::FIRST_DEAL;
constexpr int kLaterDeal = DealerRules::LATER_DEAL;
constexpr int kRounds = DealerRules::ROUNDS;
constexpr int kFourteen = DealerRules::FOURTEEN;

void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads a submit body: the user id, the session text, the time-out flag and the placed cards.
struct SubmitBody {
    int userId = 0;
    int timeOutFlag = 0;
    std::vector<Placed> cards;
};

// The body is a four-byte user id, text up to a zero byte, the flag, the card count and three
// bytes per card. It must be used up exactly: with an empty session text and two cards that is 4 +
// 1 + 1 + 1 + 6 = 13 bytes.
bool readSubmit(const std::vector<uint8_t>& body, SubmitBody& submit) {
    size_t at = 0;
    auto byte = [&](int& value) {
        if (at >= body.size()) {
            return false;
        }
        // Bytes are signed, so 0xFF reads as -1, and a count byte above 127 turns negative and is
        // refused below.
        value = static_cast<int8_t>(body[at++]);
        return true;
    };
    if (body.size() < 4) {
        return false;
    }
    submit.userId = WireBytes::readInt32(body.data());
    at = 4;
    while (at < body.size() && body[at] != 0) {
        ++at;
    }
    // If the text has no zero byte, this moves past the end of the body and the next byte() fails.
    ++at; // the session text's zero byte
    int count = 0;
    if (!byte(submit.timeOutFlag) || !byte(count) || count < 0) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Placed card{};
        if (!byte(card.suit) || !byte(card.rank) || !byte(card.cell)) {
            return false;
        }
        submit.cards.push_back(card);
    }
    return at == body.size();
}

} // namespace

bool DealerPeer::isFouled(const std::vector<Placed>& board) { return DealerRules::isFouled(board); }

bool DealerPeer::earnsFantasy(const std::vector<Placed>& board) { return DealerRules::earnsFantasy(board); }

ServerMessages::Compare DealerPeer::scoreBoards(const std::vector<Placed>& mine, const std::vector<Placed>& theirs) {
    return DealerRules::scoreBoards(mine, theirs);
}

int64_t DealerPeer::chipsFor(int score, int stake, int fee, int64_t& cut) {
    return DealerRules::chipsFor(score, stake, fee, cut);
}
DealerPeer::DealerPeer(const Options& options)
    : options_(options), table_(options.userId, options.userSeat, options.botIds, options.fantasySeeker, options.chips,
                                options.fantasyUids),
      random_(options.seed) {
    // wires_ only points at connections: this one is a member, and those made by addPlayer are
    // owned by addedWires_.
    wires_[options.userId] = &wire_;
    wireUp(wire_, options.userId);
}

DealerPeer::~DealerPeer() {
    // The sender thread writes through bare connection pointers, so it must have ended before any
    // connection is destroyed.
    outbox_.stop();
    // The connections go one after the other; a reply on one that is left posts nothing to them.
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
}

// Each connection's requests are taken as that player's.
void DealerPeer::wireUp(GameServerPeer& wire, int uid) {
    wire.setReply(10000, [this, uid](const PeerFrame& frame) { return onPing(uid, frame); });
    wire.answerSync();
    wire.setReply(12000, [this, uid](const PeerFrame& frame) { return onJoin(uid, frame); });
    wire.setReply(15000, [this, uid](const PeerFrame& frame) { return onSubmit(uid, frame); });
    wire.setReply(19000, [this, uid](const PeerFrame& frame) { return onReady(uid, frame); });
    wire.setReply(23000, [this, uid](const PeerFrame& frame) { return onChat(uid, frame); });
    wire.setReply(24000, [this, uid](const PeerFrame& frame) { return onGift(uid, frame); });
    wire.setReply(18000, [this, uid](const PeerFrame& frame) { return onQuit(uid, frame); });
    if (options_.admit) {
        for (const int32_t id : {18009, 18013}) {
            wire.setReply(id, [this, uid](const PeerFrame& frame) {
                // Asked without holding the table's lock. Zero lets the player through to the
                // ordinary join; any other value is the error code sent back.
                const int refused = options_.admit(uid, frame);
                return refused != 0 ? ServerMessages::error(refused) : onJoin(uid, frame);
            });
        }
    }
    wire.setOnStalled([this, uid] { onStalled(uid); });
    if (options_.configureWire) {
        options_.configureWire(wire, uid);
    }
}

// Under the lock, so that every connection gets its bytes in the order the table made them.
void DealerPeer::post(Out& out) {
    if (closing_) {
        out.clear();
        return;
    }
    std::vector<DealerOutbox::Parcel> parcels;
    for (auto& [uid, bytes] : out) {
        const auto wire = wires_.find(uid);
        // The connection count also serves as the number of the current connection. The parcel
        // keeps it, so bytes made before a reconnect stay addressed to the connection they were
        // made for. Zero means that the player has not connected yet.
        const int connection = wire != wires_.end() ? wire->second->connections() : 0;
        if (bytes.empty() || connection == 0) {
            continue; // nobody to read them, now or later
        }
        parcels.push_back({wire->second, connection, std::move(bytes)});
    }
    out.clear();
    outbox_.send(std::move(parcels));
}

void DealerPeer::problem(const std::string& text) { problems_.push_back(text); }

// Scripted seats are those that advance plays itself instead of waiting for a submit. scriptUser
// makes every seat one of them, clients' seats included.
bool DealerPeer::scripted(const Seat& seat) const {
    return !seat.human || seat.takenOver || options_.scriptUser;
}

// Whose turn the table shows: a player with a client while its submit is awaited (the scripted seats
// act right after it), else the first scripted seat of the round.
int DealerPeer::actingSeat() const {
    if (round_ == 0) {
        return 0;
    }
    for (bool human : {true, false}) {
        for (const Seat& seat : table_.seats()) {
            // Fantasyland seats are passed over, as they have one arrangement to make for the
            // whole hand and no turn in each round.
            if (seat.human == human && seat.playing && !seat.fantasyLike && !seat.submitted) {
                return seat.seat;
            }
        }
    }
    // With nobody awaited, the seat after the dealer is shown: dealer 2 gives (2 + 1) % 3 = 0.
    return (std::max(dealerPos_, 0) + 1) % 3;
}

// The dealer moves along the list of seats, not by counting seat numbers, and wraps at its end:
// from index 2 of three it goes to (2 + 1) % 3 = 0. The first hand takes the first seat in the
// list.
void DealerPeer::rotateDealer() {
    if (dealerPos_ < 0) {
        dealerPos_ = table_.seats().front().seat;
        return;
    }
    for (size_t i = 0; i < table_.seats().size(); ++i) {
        if (table_.seats()[i].seat == dealerPos_) {
            dealerPos_ = table_.seats()[(i + 1) % table_.seats().size()].seat;
            return;
        }
    }
}

// The handshake: a player already at the table is told so and gets the table at once. A player the
// script stood in for is back: it plays its next turn itself.
DealerPeer::Bytes DealerPeer::onPing(int uid, const PeerFrame& frame) {
    // The client's time is the last eight bytes of the body, highest byte first; in a 20-byte body
    // these are bytes 12 to 19. A shorter body is read whole, and an empty one gives 0.
    int64_t requestTime = 0;
    for (size_t i = frame.body.size() >= 8 ? frame.body.size() - 8 : 0; i < frame.body.size(); ++i) {
        requestTime = (requestTime << 8) | frame.body[i];
    }
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    std::lock_guard<std::mutex> lock(mutex_);
    Seat* seat = table_.seatOf(uid);
    // A seated player who has not joined yet gets the bare answer, with no snapshot, and keeps any
    // takeover by the script.
    const bool inDesk = seat != nullptr && seat->joined;
    Out out;
    append(out[uid], ServerMessages::pingAnswer(requestTime, now, inDesk ? 1 : 0));
    if (inDesk) {
        seat->takenOver = false;
        // Added to the same entry as the ping answer, so both leave in one parcel with the answer
        // first.
        append(out[uid], snapshotBytes(uid));
    }
    post(out);
    return {};
}

// A seated player gets the table; a waiting one sits down now between hands, else when the hand ends.
DealerPeer::Bytes DealerPeer::onJoin(int uid, const PeerFrame&) {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    if (Seat* seat = table_.seatOf(uid)) {
        seat->joined = true;
        append(out[uid], snapshotBytes(uid));
    } else {
        Joiner* joiner = table_.joinerOf(uid);
        if (joiner == nullptr) {
            problem("a join request from " + std::to_string(uid) + ", who has no place at the table");
            return {};
        }
        joiner->asked = true;
        if (round_ == 0) {
            fillSeats(out);
        } else {
            // It watches the hand under way, seeing what the others see, and sits down when it ends.
            append(out[uid], snapshotBytes(uid));
        }
    }
    post(out);
    return {};
}

// Sends the user the table unasked and marks it as joined, just as its own join request would. If
// the user has no seat, nothing goes out.
void DealerPeer::sendSnapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    if (Seat* user = table_.seatOf(options_.userId)) {
        user->joined = true;
        append(out[user->uid], snapshotBytes(user->uid));
    }
    post(out);
}

// The caller holds the lock. Between hands the stage is -1 and the whole preparation time is shown
// as left; during a hand the stage is the round and that time is 0. Before the first hand
// dealerPos_ is negative, so seat 0 is shown instead.
DealerPeer::Bytes DealerPeer::snapshotBytes(int viewer) {
    ServerMessages::SnapshotDesk desk{};
    desk.deskId = options_.deskId;
    desk.deskConfigId = options_.deskConfigId;
    desk.hand = hand_;
    desk.deskStage = round_ > 0 ? round_ : -1;
    desk.stake = options_.stake;
    desk.dealerPos = std::max(dealerPos_, 0);
    desk.currentPos = actingSeat();
    desk.shortPrepareMillis = options_.prepareMillis / 2;
    desk.prepareMillis = options_.prepareMillis;
    desk.turnMillis = options_.turnMillis;
    desk.fantasyTurnMillis = options_.fantasyTurnMillis;
    desk.startNextLeftMillis = round_ > 0 ? 0 : options_.prepareMillis;
    const auto players = table_.snapshotPlayers(viewer, round_ > 0, options_.turnMillis, options_.fantasyTurnMillis);
    return ServerMessages::snapshot(desk, players, table_.watchers(), viewer);
}

void DealerPeer::startHand() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (round_ != 0) {
        problem("a hand was started while hand " + std::to_string(hand_) + " runs");
        return;
    }
    Out out;
    for (Seat& seat : table_.seats()) {
        // Seats that did not report ready are announced as ready now, so the table hears it for
        // every seat before the hand starts. The flag is then cleared, so that the next hand needs
        // a new ready.
        if (!seat.ready) {
            table_.toAll(out, ServerMessages::ready(seat.seat, seat.uid));
        }
        seat.ready = false;
    }
    ++hand_;
    rotateDealer();
    // The cards of the whole hand are drawn here; dealRound later hands out slices of them. That
    // is why the scripted seats can plan every round in advance.
    const auto players = table_.dealHand(options_.fourteen, random_);
    for (Seat& seat : table_.seats()) {
        if (scripted(seat)) {
            planBot(seat);
        }
    }
    // Set before dealRound, which chooses the slice of cards by the round number.
    round_ = 1;
    table_.toAll(out, ServerMessages::handStart(hand_, options_.stake, dealerPos_, (dealerPos_ + 1) % 3, players));
    dealRound(out);
    // If no client is awaited, this plays on at once; with every seat scripted, the whole hand
    // ends within this call.
    advance(out);
    post(out);
}

void DealerPeer::planBot(Seat& bot) {
    bot.plan = DealerPlanner::planBot(bot.cards, bot.fantasyLike, bot.seeksFantasy, options_.planShuffles, random_);
}

// For a script that steps in during a hand: the new plan must fit the cards already placed and
// discarded, unlike planBot, which starts from an empty board.
void DealerPeer::planFromBoard(Seat& seat) {
    seat.plan = DealerPlanner::planFromBoard(seat.cards, seat.board, seat.discards, seat.fantasyLike, random_);
}
void DealerPeer::dealRound(Out& out) {
    for (Seat& seat : table_.seats()) {
        // A Fantasyland seat gets all its cards in round 1, so later rounds deal it nothing and
        // leave its submitted flag alone.
        if (!seat.playing || (round_ > 1 && seat.fantasyLike)) {
            continue;
        }
        // Round 1 starts at card 0, round 2 at kFirstDeal and round 3 at kFirstDeal + kLaterDeal,
        // so the slices follow on without overlapping.
        const size_t from = round_ == 1 ? 0 : kFirstDeal + (round_ - 2) * kLaterDeal;
        const size_t count = seat.fantasyLike ? kFourteen : round_ == 1 ? kFirstDeal : kLaterDeal;
        seat.dealt.assign(seat.cards.begin() + from, seat.cards.begin() + from + count);
        seat.submitted = false;
        // Starts the turn clock that playOverdueTurns measures against.
        seat.dealtAt = GameServerPeer::now();
        // Only its own player sees the cards.
        if (seat.human && !seat.left) {
            append(out[seat.uid],
                   ServerMessages::rawCards(seat.seat, seat.uid, round_, DealerTable::bareCards(seat.dealt)));
        }
        // The others get the same message with an empty card list, so they learn of the deal but
        // not of the cards.
        table_.toOthers(out, seat.uid, ServerMessages::rawCards(seat.seat, seat.uid, round_, {}));
    }
}

// Moves the hand on as far as it can go without the players: the scripted seats act once every player
// has submitted this round (or has nothing to submit in it), then the next round is dealt.
void DealerPeer::advance(Out& out) {
    // Tells whether a client still owes a submit. With false, Fantasyland seats do not count, so a
    // player arranging fourteen cards does not hold up the others' rounds.
    auto awaited = [this](bool fourteenToo) {
        return std::any_of(table_.seats().begin(), table_.seats().end(), [&](const Seat& seat) {
            return !scripted(seat) && seat.playing && (fourteenToo || !seat.fantasyLike) && !seat.submitted;
        });
    };
    // One pass plays one round. The loop ends when a client is awaited or when finishHand sets
    // round_ to 0.
    while (round_ > 0) {
        if (awaited(false)) {
            return;
        }
        for (Seat& seat : table_.seats()) {
            // The submitted check keeps a scripted seat from acting twice when advance returns to
            // the same round, as it does in the last round while a fourteen-card player is
            // awaited.
            if (scripted(seat) && seat.playing && !seat.submitted) {
                botActs(seat, out);
            }
        }
        if (round_ < kRounds) {
            ++round_;
            dealRound(out);
            continue;
        }
        if (awaited(true)) {
            return; // a player still arranges fourteen cards
        }
        finishHand(out);
    }
}

// A scripted seat's turn; for a seat a player had, its client is told as if it had submitted.
void DealerPeer::botActs(Seat& bot, Out& out) {
    std::vector<Placed> dropped;
    const std::vector<Placed> placed = DealerTable::playPlan(bot, dropped);
    // One discard at most is shown. The pointer is null when nothing was dropped, which tells the
    // message apart from one with a real card.
    const Card discard = dropped.empty() ? Card{} : Card{dropped.front().suit, dropped.front().rank};
    const Card* shownDiscard = dropped.empty() ? nullptr : &discard;
    if (bot.human) {
        bot.lastSubmit = placed;
        if (!bot.left) {
            append(out[bot.uid], ServerMessages::submitAccepted(placed, shownDiscard));
        }
    }
    if (bot.fantasyLike) {
        // The others hear only that the arrangement is done; finishHand reveals the cards.
        table_.toOthers(out, bot.uid, ServerMessages::fantasySubmitted(bot.seat, bot.uid));
    } else {
        table_.toOthers(out, bot.uid, ServerMessages::submitBroadcast(bot.seat, bot.uid, placed, shownDiscard));
    }
}

DealerPeer::Bytes DealerPeer::onSubmit(int uid, const PeerFrame& frame) {
    std::lock_guard<std::mutex> lock(mutex_);
    SubmitBody submit;
    Seat* player = table_.seatOf(uid);
    if (!readSubmit(frame.body, submit)) {
        problem("hand " + std::to_string(hand_) + ": a submit body that does not read");
        return {};
    }
    // The connection decides who is playing. A body naming another user is noted and ignored.
    if (submit.userId != uid) {
        problem("a submit from user " + std::to_string(submit.userId));
        return {};
    }
    // An odd flag is noted, but the submit still counts.
    if (submit.timeOutFlag != 0 && submit.timeOutFlag != 1) {
        problem("a submit with time-out flag " + std::to_string(submit.timeOutFlag));
    }
    if (round_ == 0 || player == nullptr || !player->playing || player->submitted) {
        problem("hand " + std::to_string(hand_) + ": a submit out of turn in round " + std::to_string(round_));
        return {};
    }
    Out out;
    // A refused submit leaves the turn open and changes nothing on the table, so the player can
    // submit again. An accepted one may set off the scripted seats, the next deal or the end of
    // the hand.
    if (acceptSubmit(*player, submit.cards, out)) {
        advance(out);
    }
    post(out);
    return {};
}

// A player's ready between hands is told to the table; during a hand it is out of turn.
DealerPeer::Bytes DealerPeer::onReady(int uid, const PeerFrame&) {
    std::lock_guard<std::mutex> lock(mutex_);
    Seat* player = table_.seatOf(uid);
    if (round_ != 0 || player == nullptr) {
        problem("hand " + std::to_string(hand_) + ": a ready request during round " + std::to_string(round_));
        return {};
    }
    // A repeated ready is ignored quietly, so the table hears it once per hand.
    if (player->ready) {
        return {};
    }
    player->ready = true;
    Out out;
    table_.toAll(out, ServerMessages::ready(player->seat, player->uid));
    post(out);
    return {};
}

// The player leaves the table and is told so; in a hand the script plays its seat to the end.
DealerPeer::Bytes DealerPeer::onQuit(int uid, const PeerFrame&) {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    if (Seat* player = table_.seatOf(uid)) {
        leave(*player, out);
    } else {
        if (!table_.dropJoiner(uid)) {
            problem("a quit request from nobody seated");
            return {};
        }
        // A waiting player has no seat, so the message carries -1 in its place.
        append(out[uid], ServerMessages::quitDesk(-1, uid, 0));
    }
    post(out);
    return {};
}

// A player whose connection was dropped because it stopped reading leaves, as by its own request.
void DealerPeer::onStalled(int uid) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A stalled client is noted as a problem, but otherwise its seat is given up in the same way
    // as on a quit request.
    problem("player " + std::to_string(uid) + " stopped reading and was dropped");
    Out out;
    if (Seat* player = table_.seatOf(uid)) {
        leave(*player, out);
    } else {
        table_.dropJoiner(uid);
    }
    post(out);
}

void DealerPeer::leave(Seat& seat, Out& out) {
    table_.toAll(out, ServerMessages::quitDesk(seat.seat, seat.uid, 0));
    seat.left = true;
    seat.joined = false;
    seat.ready = false;
    if (round_ > 0 && seat.playing) {
        // The takeover and the new plan both come before advance: the flag stops it from waiting
        // for this player, and the plan is what botActs then plays.
        seat.takenOver = true;
        planFromBoard(seat);
        advance(out);
    } else {
        // Outside a hand, or for a seat not playing in it, there is nothing to finish, so the
        // seats are filled at once.
        fillSeats(out);
    }
}

void DealerPeer::fillSeats(Out& out) {
    const int firstBotId = options_.botIds.empty() ? 2001 : options_.botIds.front();
    // The callback builds snapshots while the lock is held, which works because snapshotBytes does
    // not take it. Without configured bots, ids start at 2001.
    table_.fillSeats(
        out, {options_.deskId, options_.chips, firstBotId, &wires_, [this](int uid) { return snapshotBytes(uid); }});
}

// The request header (user id, session text), then the line.
DealerPeer::Bytes DealerPeer::onChat(int uid, const PeerFrame& frame) {
    const std::vector<uint8_t>& body = frame.body;
    // Skips the user id, then the session text. In a body of four id bytes, "ab", zero, "hi",
    // zero, the session ends at 6 and the line runs from 7 up to 9.
    size_t at = 4;
    while (at < body.size() && body[at] != 0) {
        ++at;
    }
    const size_t start = at + 1;
    size_t end = start;
    while (end < body.size() && body[end] != 0) {
        ++end;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    Seat* player = table_.seatOf(uid);
    // The line needs its own closing zero byte; an unfinished one is refused before any of it is
    // copied. The loops above stop at the body's end, so short bodies get here without being read
    // past it.
    if (body.size() < 4 || end >= body.size() || player == nullptr) {
        problem("a chat request that does not read");
        return {};
    }
    Out out;
    table_.toAll(
        out, ServerMessages::chat(player->seat, player->uid, std::string(body.begin() + start, body.begin() + end)));
    post(out);
    return {};
}

// The request header (user id, session text), then the target's user id and the gift id.
DealerPeer::Bytes DealerPeer::onGift(int uid, const PeerFrame& frame) {
    const std::vector<uint8_t>& body = frame.body;
    size_t at = 4;
    while (at < body.size() && body[at] != 0) {
        ++at;
    }
    const size_t ids = at + 1;
    std::lock_guard<std::mutex> lock(mutex_);
    const Seat* player = table_.seatOf(uid);
    // Exactly two four-byte numbers must follow the text: an empty session text puts ids at 5 and
    // needs a 13-byte body. This must precede the reads below, and it also refuses a text without
    // a zero byte.
    if (body.size() < 4 || ids + 8 != body.size() || player == nullptr) {
        problem("a gift request that does not read");
        return {};
    }
    const int toUid = WireBytes::readInt32(&body[ids]);
    const int giftId = WireBytes::readInt32(&body[ids + 4]);
    Out out;
    if (!giftBytes(player->uid, toUid, giftId, out)) {
        problem("a gift to " + std::to_string(toUid) + ", who is not seated");
    }
    post(out);
    return {};
}

bool DealerPeer::giftBytes(int fromUid, int toUid, int giftId, Out& out) {
    Seat* from = nullptr;
    const Seat* to = table_.findSeat(toUid);
    for (Seat& seat : table_.seats()) {
        if (seat.uid == fromUid) {
            from = &seat;
        }
    }
    if (from == nullptr || to == nullptr) {
        return false;
    }
    const auto price = options_.giftPrices.find(giftId);
    // Paid before the message is made, because the message carries the sender's new balance: 1000
    // chips and a price of 50 show 950. A gift without a listed price costs nothing.
    from->chips -= price != options_.giftPrices.end() ? price->second : 0;
    table_.toAll(out, ServerMessages::gift(from->seat, from->uid, from->chips, to->seat, to->uid, giftId));
    return true;
}

// Sends a gift on behalf of any seat, a scripted one included. False means that giver or receiver
// is not seated, and then no chips move and nothing is sent.
bool DealerPeer::sendGift(int fromUid, int toUid, int giftId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    const bool sent = giftBytes(fromUid, toUid, giftId, out);
    post(out);
    return sent;
}

void DealerPeer::sendAddFriend(int fromUid) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Seat* found = table_.findSeat(fromUid);
    Out out;
    // Goes to the user alone. A sender who is not seated is given seat -1, as in sendChat.
    append(out[options_.userId], ServerMessages::addFriend(found != nullptr ? found->seat : -1, fromUid));
    post(out);
}

void DealerPeer::sendChat(int uid, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Seat* found = table_.findSeat(uid);
    Out out;
    table_.toAll(out, ServerMessages::chat(found != nullptr ? found->seat : -1, uid, text));
    post(out);
}

// Checks a player's submit against the round's rules and takes it: the cards are the ones dealt this
// round, each on a free cell of the board, as many as the round asks for; what is left is discarded.
// The player hears it accepted, the others see it placed (a Fantasyland arrangement only as done).
bool DealerPeer::acceptSubmit(Seat& player, const std::vector<Placed>& cards, Out& out) {
    const std::string where = "hand " + std::to_string(hand_) + " round " + std::to_string(round_) + ": ";
    // A Fantasyland seat fills its whole board at once. Round 1 places every card dealt, and later
    // rounds one fewer than dealt, which leaves one to discard.
    const size_t wanted = player.fantasyLike ? kCells : round_ == 1 ? kFirstDeal : kLaterDeal - 1;
    const std::vector<std::string> faults = DealerTable::submitFaults(player, cards, wanted);
    // Every fault is noted, not just the first, and a single one refuses the whole submit before
    // takeSubmit touches the seat.
    for (const std::string& fault : faults) {
        problem(where + fault);
    }
    if (!faults.empty()) {
        return false;
    }
    const std::vector<Placed> discards = DealerTable::takeSubmit(player, cards);
    const Card discard = discards.empty() ? Card{} : Card{discards.front().suit, discards.front().rank};
    const Card* shownDiscard = discards.empty() ? nullptr : &discard;
    append(out[player.uid], ServerMessages::submitAccepted(cards, shownDiscard));
    if (player.fantasyLike) {
        table_.toOthers(out, player.uid, ServerMessages::fantasySubmitted(player.seat, player.uid));
    } else {
        table_.toOthers(out, player.uid, ServerMessages::submitBroadcast(player.seat, player.uid, cards, shownDiscard));
    }
    return true;
}

// Reveals the Fantasyland boards to the other seats, scores every pair, settles the chips and tells
// the table the result; then waiting players sit down.
void DealerPeer::finishHand(Out& out) {
    for (Seat& seat : table_.seats()) {
        // A board of the wrong size is only noted; the hand is still settled, so that waiting
        // tests get their result.
        if (seat.playing && seat.board.size() != kCells) {
            problem("hand " + std::to_string(hand_) + ": seat " + std::to_string(seat.seat) + " ends with " +
                    std::to_string(seat.board.size()) + " cards");
        }
        if (!seat.playing || !seat.fantasyLike) {
            continue;
        }
        // The message carries bare cards without cells, so their order has to tell the place. A
        // copy is sorted by cell, which leaves the seat's board in the order it was played.
        std::vector<Placed> board = seat.board;
        std::sort(board.begin(), board.end(), [](const Placed& a, const Placed& b) { return a.cell < b.cell; });
        // The message takes a discard in any case; with none, suit 0 and rank 2 are sent.
        const Placed discard = seat.discards.empty() ? Placed{0, 2, -1} : seat.discards.front();
        table_.toOthers(out, seat.uid,
                        ServerMessages::fantasyCards(seat.seat, seat.uid, DealerTable::bareCards(board),
                                                     {discard.suit, discard.rank}));
    }
    HandRecord record;
    record.hand = hand_;
    record.dealerSeat = dealerPos_;
    // Fills in the record as well, so it must run before the record is stored and its results are
    // sent.
    const DealerTable::Settlement settlement = table_.settle(options_.stake, options_.fee, options_.fourteen, record);
    hands_.push_back(record);
    table_.toAll(out, ServerMessages::handResult(record.results, settlement.byTransfers, settlement.transfers));
    // Cleared before the seats are filled, so that snapshots made for newcomers show a table
    // between hands. It also ends the loop in advance.
    round_ = 0;
    fillSeats(out);
    // The lock is still held by the caller, so a thread in waitForHands goes on only after the
    // whole request is done.
    handDone_.notify_all();
}

// Returns the port on which the player is to connect. A player without a place joins the waiting
// list and sits down through onJoin or at the end of a hand.
unsigned short DealerPeer::addPlayer(int uid, int64_t chips) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const int place = table_.placeFor(uid, wires_);
        if (place >= 0) {
            return static_cast<unsigned short>(place);
        }
        // A connection made for this user earlier is used again, so a returning player keeps its
        // port.
        if (wires_.count(uid) != 0) {
            table_.joiners().push_back({uid, chips, false});
            return wires_.at(uid)->port();
        }
    }
    // Made and set up outside the lock: the new peer's thread takes its own lock, then the table's. Should
    // it go unused, the lock is released before it stops.
    auto made = std::make_unique<GameServerPeer>();
    wireUp(*made, uid);
    std::lock_guard<std::mutex> lock(mutex_);
    // Asked again because the lock was let go meanwhile, and another call may have placed the same
    // user or made its connection. In that case the one already in wires_ stays and the new one is
    // dropped.
    const int place = table_.placeFor(uid, wires_);
    if (place >= 0) {
        return static_cast<unsigned short>(place);
    }
    if (wires_.count(uid) == 0) {
        wires_[uid] = made.get();
        addedWires_.push_back(std::move(made));
    }
    table_.joiners().push_back({uid, chips, false});
    return wires_.at(uid)->port();
}

// Works like a quit request made for the player, except that one still waiting is dropped without
// a message. False means that the user was neither seated nor waiting.
bool DealerPeer::removePlayer(int uid) {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    if (Seat* player = table_.seatOf(uid)) {
        leave(*player, out);
    } else {
        if (!table_.dropJoiner(uid)) {
            return false;
        }
    }
    post(out);
    return true;
}

GameServerPeer* DealerPeer::wireFor(int uid) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = wires_.find(uid);
    return found != wires_.end() ? found->second : nullptr;
}

bool DealerPeer::hasPlayer(int uid) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return table_.seatOf(uid) != nullptr || table_.joinerOf(uid) != nullptr;
}

int DealerPeer::humanCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return table_.humanCount();
}

bool DealerPeer::humansReady() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return table_.humansReady();
}

bool DealerPeer::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A player still waiting for a seat keeps the table from counting as empty.
    return table_.humanCount() == 0 && table_.joiners().empty();
}

// Whether each seated player is connected, asked of the peers outside the table's lock (their threads
// take their own lock first and the table's inside it).
std::map<int, bool> DealerPeer::connectedPlayers() const {
    std::vector<std::pair<int, GameServerPeer*>> players;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        players = table_.humanWires(wires_);
    }
    std::map<int, bool> connected;
    for (const auto& [uid, wire] : players) {
        connected[uid] = wire->connected();
    }
    return connected;
}

int DealerPeer::playOverdueTurns(std::chrono::milliseconds grace) {
    // Fetched before the lock is taken, since connectedPlayers locks the mutex itself and asks the
    // connections without it.
    std::map<int, bool> connected = connectedPlayers();
    std::lock_guard<std::mutex> lock(mutex_);
    if (round_ == 0) {
        return 0;
    }
    const auto now = GameServerPeer::now();
    Out out;
    int played = 0;
    for (Seat& seat : table_.seats()) {
        if (scripted(seat) || !seat.playing || seat.submitted) {
            continue;
        }
        const int turn = seat.fantasyLike ? options_.fantasyTurnMillis : options_.turnMillis;
        // The clock runs from the deal: a 10000 ms turn with 2000 ms grace is played by the script
        // from 12 seconds on.
        if (now - seat.dealtAt < std::chrono::milliseconds(turn) + grace) {
            continue;
        }
        planFromBoard(seat);
        botActs(seat, out);
        // A player still connected loses just this turn and plays the next one itself. One who is
        // away stays with the script until its next ping as a joined player.
        seat.takenOver = !connected[seat.uid];
        ++played;
    }
    if (played > 0) {
        // Left until all the seats have been checked, because it may deal the next round, and the
        // loop should see the turns of one round only.
        advance(out);
        post(out);
    }
    return played;
}

int DealerPeer::dropAbsent(std::chrono::milliseconds grace) {
    const std::map<int, bool> connected = connectedPlayers();
    std::lock_guard<std::mutex> lock(mutex_);
    const auto now = GameServerPeer::now();
    bool anyoneHere = false;
    // Runs before the early return, so absences are looked at during a hand too, although seats
    // are given up only between hands. If nobody is present, all keep their seats.
    const std::vector<int> gone = table_.markAbsent(connected, now, grace, anyoneHere);
    if (round_ != 0 || !anyoneHere) {
        return 0;
    }
    Out out;
    for (int uid : gone) {
        // Looked up by id each time, because leave fills the seats again and may change the list.
        if (Seat* seat = table_.seatOf(uid)) {
            leave(*seat, out);
        }
    }
    post(out);
    return static_cast<int>(gone.size());
}

bool DealerPeer::waitForHands(int count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts all hands finished since the dealer was made, not those since this call: after three
    // hands, waiting for a fourth needs count 4.
    return handDone_.wait_for(lock, timeout, [&] { return static_cast<int>(hands_.size()) >= count; });
}

bool DealerPeer::handRunning() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return round_ > 0;
}

bool DealerPeer::userLeft() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return table_.seatOf(options_.userId) == nullptr;
}

bool DealerPeer::userReady() const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Seat* user = table_.seatOf(options_.userId);
    return user != nullptr && user->ready;
}

int DealerPeer::round() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return round_;
}

DealerPeer::SeatState DealerPeer::seat(int uid) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Seat* found = table_.findSeat(uid);
    // Returns a copy, so the caller can read it after the lock is gone. An unknown user gives a
    // default state.
    return found != nullptr ? SeatState(*found) : SeatState{};
}

std::vector<DealerPeer::HandRecord> DealerPeer::hands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hands_;
}

std::vector<DealerPeer::HandRecord> DealerPeer::handsFrom(size_t first) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The check comes first because an iterator past the end must not be formed. With five hands,
    // first = 3 gives the last two, and first = 5 gives none.
    return first < hands_.size() ? std::vector<HandRecord>(hands_.begin() + static_cast<std::ptrdiff_t>(first), hands_.end())
                                 : std::vector<HandRecord>();
}

std::vector<std::string> DealerPeer::problemsFrom(size_t first) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return first < problems_.size()
               ? std::vector<std::string>(problems_.begin() + static_cast<std::ptrdiff_t>(first), problems_.end())
               : std::vector<std::string>();
}

// Adds to the noted problems every request id the dealer does not serve. Those are worked out anew
// from the recorded frames on each call and not stored, so problemsFrom does not return them.
std::vector<std::string> DealerPeer::problems() const {
    std::vector<std::string> found;
    std::vector<GameServerPeer*> wires;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        found = problems_;
        for (const auto& [uid, wire] : wires_) {
            wires.push_back(wire);
        }
    }
    // Outside the dealer's lock: the peers' threads take the two locks the other way round.
    static const std::vector<int32_t> known = {10000, 11000, 12000, 15000, 18000, 18011, 19000, 23000, 24000,
                                                25000};
    const auto served = [this](int32_t id) {
        // 18009 and 18013 have a handler only when admit is set; without it they are reported like
        // any unknown id.
        return std::find(known.begin(), known.end(), id) != known.end() || (options_.admit && (id == 18009 || id == 18013));
    };
    for (const GameServerPeer* wire : wires) {
        for (const PeerFrame& frame : wire->frames()) {
            if (!served(frame.id)) {
                found.push_back("a request the dealer does not serve: id " + std::to_string(frame.id));
            }
        }
    }
    return found;
}

} // namespace peer
