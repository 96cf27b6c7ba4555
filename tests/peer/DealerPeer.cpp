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
constexpr int kSeventeen = DealerRules::SEVENTEEN;

bool sameCard(const Placed& a, const Placed& b) { return DealerRules::sameCard(a, b); }

std::vector<Card> bareCards(const std::vector<Placed>& cards) {
    std::vector<Card> bare;
    for (const Placed& card : cards) {
        bare.push_back({card.suit, card.rank});
    }
    return bare;
}

void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads a submit body: the user id, the session text, the time-out flag and the placed cards.
struct SubmitBody {
    int userId = 0;
    int timeOutFlag = 0;
    std::vector<Placed> cards;
};

bool readSubmit(const std::vector<uint8_t>& body, SubmitBody& submit) {
    size_t at = 0;
    auto byte = [&](int& value) {
        if (at >= body.size()) {
            return false;
        }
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

std::string cardText(const Placed& card) {
    return std::to_string(card.suit) + "/" + std::to_string(card.rank) + "@" + std::to_string(card.cell);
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
DealerPeer::DealerPeer(const Options& options) : options_(options), random_(options.seed) {
    Seat user;
    user.uid = options.userId;
    user.seat = options.userSeat;
    user.human = true;
    seats_.push_back(user);
    for (size_t i = 0; i < options.botIds.size(); ++i) {
        Seat bot;
        bot.uid = options.botIds[i];
        bot.seat = (options.userSeat + 1 + static_cast<int>(i)) % 3;
        bot.seeksFantasy = static_cast<int>(i) == options.fantasySeeker;
        seats_.push_back(bot);
    }
    std::sort(seats_.begin(), seats_.end(), [](const Seat& a, const Seat& b) { return a.seat < b.seat; });
    for (Seat& seat : seats_) {
        seat.chips = options.chips;
        seat.inFantasy = std::find(options.fantasyUids.begin(), options.fantasyUids.end(), seat.uid) !=
                         options.fantasyUids.end();
    }
    wires_[options.userId] = &wire_;
    wireUp(wire_, options.userId);
}

DealerPeer::~DealerPeer() {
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
        const int connection = wire != wires_.end() ? wire->second->connections() : 0;
        if (bytes.empty() || connection == 0) {
            continue; // nobody to read them, now or later
        }
        parcels.push_back({wire->second, connection, std::move(bytes)});
    }
    out.clear();
    outbox_.send(std::move(parcels));
}

void DealerPeer::toAll(Out& out, const Bytes& bytes) const {
    toOthers(out, 0, bytes);
}

void DealerPeer::toOthers(Out& out, int uid, const Bytes& bytes) const {
    for (const Seat& seat : seats_) {
        if (seat.human && !seat.left && seat.uid != uid) {
            append(out[seat.uid], bytes);
        }
    }
    for (const int watcher : watchers()) {
        if (watcher != uid) {
            append(out[watcher], bytes);
        }
    }
}

std::vector<int> DealerPeer::watchers() const {
    std::vector<int> found;
    for (const Joiner& joiner : joiners_) {
        // One being seated is a player in the snapshot it gets, no longer a watcher.
        if (joiner.asked && seatOf(joiner.uid) == nullptr) {
            found.push_back(joiner.uid);
        }
    }
    return found;
}

void DealerPeer::problem(const std::string& text) { problems_.push_back(text); }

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
        for (const Seat& seat : seats_) {
            if (seat.human == human && seat.playing && !seat.fantasyLike && !seat.submitted) {
                return seat.seat;
            }
        }
    }
    return (std::max(dealerPos_, 0) + 1) % 3;
}

void DealerPeer::rotateDealer() {
    if (dealerPos_ < 0) {
        dealerPos_ = seats_.front().seat;
        return;
    }
    for (size_t i = 0; i < seats_.size(); ++i) {
        if (seats_[i].seat == dealerPos_) {
            dealerPos_ = seats_[(i + 1) % seats_.size()].seat;
            return;
        }
    }
}

DealerPeer::Seat* DealerPeer::seatOf(int uid) {
    for (Seat& seat : seats_) {
        if (seat.uid == uid && seat.human && !seat.left) {
            return &seat;
        }
    }
    return nullptr;
}

const DealerPeer::Seat* DealerPeer::seatOf(int uid) const {
    return const_cast<DealerPeer*>(this)->seatOf(uid);
}

const DealerPeer::Seat* DealerPeer::findSeat(int uid) const {
    for (const Seat& seat : seats_) {
        if (seat.uid == uid) {
            return &seat;
        }
    }
    return nullptr;
}

// A scripted player's id that nobody at the table has.
int DealerPeer::freeBotId() const {
    int id = options_.botIds.empty() ? 2001 : options_.botIds.front();
    while (findSeat(id) != nullptr || wires_.count(id) != 0) {
        ++id;
    }
    return id;
}

// The handshake: a player already at the table is told so and gets the table at once. A player the
// script stood in for is back: it plays its next turn itself.
DealerPeer::Bytes DealerPeer::onPing(int uid, const PeerFrame& frame) {
    int64_t requestTime = 0;
    for (size_t i = frame.body.size() >= 8 ? frame.body.size() - 8 : 0; i < frame.body.size(); ++i) {
        requestTime = (requestTime << 8) | frame.body[i];
    }
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    std::lock_guard<std::mutex> lock(mutex_);
    Seat* seat = seatOf(uid);
    const bool inDesk = seat != nullptr && seat->joined;
    Out out;
    append(out[uid], ServerMessages::pingAnswer(requestTime, now, inDesk ? 1 : 0));
    if (inDesk) {
        seat->takenOver = false;
        append(out[uid], snapshotBytes(uid));
    }
    post(out);
    return {};
}

// A seated player gets the table; a waiting one sits down now between hands, else when the hand ends.
DealerPeer::Bytes DealerPeer::onJoin(int uid, const PeerFrame&) {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    if (Seat* seat = seatOf(uid)) {
        seat->joined = true;
        append(out[uid], snapshotBytes(uid));
    } else {
        auto joiner = std::find_if(joiners_.begin(), joiners_.end(), [&](const Joiner& j) { return j.uid == uid; });
        if (joiner == joiners_.end()) {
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

void DealerPeer::sendSnapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    if (Seat* user = seatOf(options_.userId)) {
        user->joined = true;
        append(out[user->uid], snapshotBytes(user->uid));
    }
    post(out);
}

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
    std::vector<ServerMessages::SnapshotPlayer> players;
    const auto now = GameServerPeer::now();
    for (Seat& seat : seats_) {
        if (seat.human && seat.left) {
            continue; // the others were told it left; the script plays its hand out
        }
        const int total = seat.fantasyLike ? options_.fantasyTurnMillis : options_.turnMillis;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - seat.dealtAt).count();
        seat.turnLeftMillis = static_cast<int>(std::max<int64_t>(0, total - elapsed));
        const bool own = seat.uid == viewer;
        ServerMessages::SnapshotPlayer entry{};
        entry.uid = seat.uid;
        entry.seat = seat.seat;
        entry.coins = seat.chips;
        entry.deskHands = seat.deskHands;
        entry.deskWin = seat.deskWin;
        entry.state = seat.playing ? 5 : 3;
        entry.inTakeOver = !own && seat.takenOver;
        entry.inFantasy = round_ > 0 ? seat.fantasyLike : seat.inFantasy;
        entry.submitLeftMillis = seat.turnLeftMillis;
        entry.hasSubmitted = seat.submitted;
        // A Fantasyland arrangement stays hidden from the others until it is revealed at the hand's end.
        if (own || !seat.fantasyLike) {
            entry.current = seat.board;
        }
        if (own) {
            entry.submitted = seat.lastSubmit;
            entry.dealt = bareCards(seat.dealt);
            entry.discarded = bareCards(seat.discards);
        }
        players.push_back(entry);
    }
    return ServerMessages::snapshot(desk, players, watchers(), viewer);
}

void DealerPeer::startHand() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (round_ != 0) {
        problem("a hand was started while hand " + std::to_string(hand_) + " runs");
        return;
    }
    Out out;
    for (Seat& seat : seats_) {
        if (!seat.ready) {
            toAll(out, ServerMessages::ready(seat.seat, seat.uid));
        }
        seat.ready = false;
    }
    ++hand_;
    rotateDealer();
    std::vector<Placed> deck;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            deck.push_back({suit, rank, -1});
        }
    }
    std::shuffle(deck.begin(), deck.end(), random_);
    size_t next = 0;
    std::vector<ServerMessages::HandPlayer> players;
    for (Seat& seat : seats_) {
        seat.playing = true;
        seat.fantasyLike = options_.fourteen || seat.inFantasy;
        seat.board.clear();
        seat.dealt.clear();
        seat.discards.clear();
        seat.lastSubmit.clear();
        seat.submitted = false;
        const size_t count = seat.fantasyLike ? kFourteen : kSeventeen;
        seat.cards.assign(deck.begin() + next, deck.begin() + next + count);
        next += count;
        if (scripted(seat)) {
            planBot(seat);
        }
        // Everybody at a fourteen-card desk arranges as a Fantasyland player does.
        players.push_back({seat.uid, seat.seat, seat.chips, 5, seat.fantasyLike});
    }
    round_ = 1;
    toAll(out, ServerMessages::handStart(hand_, options_.stake, dealerPos_, (dealerPos_ + 1) % 3, players));
    dealRound(out);
    advance(out);
    post(out);
}

void DealerPeer::planBot(Seat& bot) {
    bot.plan = DealerPlanner::planBot(bot.cards, bot.fantasyLike, bot.seeksFantasy, options_.planShuffles, random_);
}

void DealerPeer::planFromBoard(Seat& seat) {
    seat.plan = DealerPlanner::planFromBoard(seat.cards, seat.board, seat.discards, seat.fantasyLike, random_);
}
void DealerPeer::dealRound(Out& out) {
    for (Seat& seat : seats_) {
        if (!seat.playing || (round_ > 1 && seat.fantasyLike)) {
            continue;
        }
        const size_t from = round_ == 1 ? 0 : kFirstDeal + (round_ - 2) * kLaterDeal;
        const size_t count = seat.fantasyLike ? kFourteen : round_ == 1 ? kFirstDeal : kLaterDeal;
        seat.dealt.assign(seat.cards.begin() + from, seat.cards.begin() + from + count);
        seat.submitted = false;
        seat.dealtAt = GameServerPeer::now();
        // Only its own player sees the cards.
        if (seat.human && !seat.left) {
            append(out[seat.uid], ServerMessages::rawCards(seat.seat, seat.uid, round_, bareCards(seat.dealt)));
        }
        toOthers(out, seat.uid, ServerMessages::rawCards(seat.seat, seat.uid, round_, {}));
    }
}

// Moves the hand on as far as it can go without the players: the scripted seats act once every player
// has submitted this round (or has nothing to submit in it), then the next round is dealt.
void DealerPeer::advance(Out& out) {
    auto awaited = [this](bool fourteenToo) {
        return std::any_of(seats_.begin(), seats_.end(), [&](const Seat& seat) {
            return !scripted(seat) && seat.playing && (fourteenToo || !seat.fantasyLike) && !seat.submitted;
        });
    };
    while (round_ > 0) {
        if (awaited(false)) {
            return;
        }
        for (Seat& seat : seats_) {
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
    bot.submitted = true;
    std::vector<Placed> placed;
    std::vector<Placed> dropped;
    for (const Placed& card : bot.plan) {
        const bool dealtNow = std::any_of(bot.dealt.begin(), bot.dealt.end(),
                                          [&](const Placed& dealt) { return sameCard(dealt, card); });
        if (!dealtNow) {
            continue;
        }
        if (card.cell >= 0) {
            placed.push_back(card);
        } else {
            dropped.push_back(card);
        }
    }
    bot.board.insert(bot.board.end(), placed.begin(), placed.end());
    bot.discards.insert(bot.discards.end(), dropped.begin(), dropped.end());
    bot.dealt.clear();
    const Card discard = dropped.empty() ? Card{} : Card{dropped.front().suit, dropped.front().rank};
    const Card* shownDiscard = dropped.empty() ? nullptr : &discard;
    if (bot.human) {
        bot.lastSubmit = placed;
        if (!bot.left) {
            append(out[bot.uid], ServerMessages::submitAccepted(placed, shownDiscard));
        }
    }
    if (bot.fantasyLike) {
        toOthers(out, bot.uid, ServerMessages::fantasySubmitted(bot.seat, bot.uid));
    } else {
        toOthers(out, bot.uid, ServerMessages::submitBroadcast(bot.seat, bot.uid, placed, shownDiscard));
    }
}

DealerPeer::Bytes DealerPeer::onSubmit(int uid, const PeerFrame& frame) {
    std::lock_guard<std::mutex> lock(mutex_);
    SubmitBody submit;
    Seat* player = seatOf(uid);
    if (!readSubmit(frame.body, submit)) {
        problem("hand " + std::to_string(hand_) + ": a submit body that does not read");
        return {};
    }
    if (submit.userId != uid) {
        problem("a submit from user " + std::to_string(submit.userId));
        return {};
    }
    if (submit.timeOutFlag != 0 && submit.timeOutFlag != 1) {
        problem("a submit with time-out flag " + std::to_string(submit.timeOutFlag));
    }
    if (round_ == 0 || player == nullptr || !player->playing || player->submitted) {
        problem("hand " + std::to_string(hand_) + ": a submit out of turn in round " + std::to_string(round_));
        return {};
    }
    Out out;
    if (acceptSubmit(*player, submit.cards, out)) {
        advance(out);
    }
    post(out);
    return {};
}

// A player's ready between hands is told to the table; during a hand it is out of turn.
DealerPeer::Bytes DealerPeer::onReady(int uid, const PeerFrame&) {
    std::lock_guard<std::mutex> lock(mutex_);
    Seat* player = seatOf(uid);
    if (round_ != 0 || player == nullptr) {
        problem("hand " + std::to_string(hand_) + ": a ready request during round " + std::to_string(round_));
        return {};
    }
    if (player->ready) {
        return {};
    }
    player->ready = true;
    Out out;
    toAll(out, ServerMessages::ready(player->seat, player->uid));
    post(out);
    return {};
}

// The player leaves the table and is told so; in a hand the script plays its seat to the end.
DealerPeer::Bytes DealerPeer::onQuit(int uid, const PeerFrame&) {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    if (Seat* player = seatOf(uid)) {
        leave(*player, out);
    } else {
        const auto joiner = std::find_if(joiners_.begin(), joiners_.end(), [&](const Joiner& j) { return j.uid == uid; });
        if (joiner == joiners_.end()) {
            problem("a quit request from nobody seated");
            return {};
        }
        joiners_.erase(joiner);
        append(out[uid], ServerMessages::quitDesk(-1, uid, 0));
    }
    post(out);
    return {};
}

// A player whose connection was dropped because it stopped reading leaves, as by its own request.
void DealerPeer::onStalled(int uid) {
    std::lock_guard<std::mutex> lock(mutex_);
    problem("player " + std::to_string(uid) + " stopped reading and was dropped");
    Out out;
    if (Seat* player = seatOf(uid)) {
        leave(*player, out);
    } else {
        joiners_.erase(std::remove_if(joiners_.begin(), joiners_.end(), [&](const Joiner& j) { return j.uid == uid; }),
                       joiners_.end());
    }
    post(out);
}

void DealerPeer::leave(Seat& seat, Out& out) {
    toAll(out, ServerMessages::quitDesk(seat.seat, seat.uid, 0));
    seat.left = true;
    seat.joined = false;
    seat.ready = false;
    if (round_ > 0 && seat.playing) {
        seat.takenOver = true;
        planFromBoard(seat);
        advance(out);
    } else {
        fillSeats(out);
    }
}

// The waiting player takes the seat of one who left or of a scripted one; the others hear of the
// change, the newcomer gets the table.
void DealerPeer::seatJoiner(const Joiner& joiner, Out& out) {
    auto place = std::find_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.human && s.left; });
    if (place == seats_.end()) {
        place = std::find_if(seats_.rbegin(), seats_.rend(), [](const Seat& s) { return !s.human; }).base();
        if (place == seats_.begin()) {
            return;
        }
        --place;
        toAll(out, ServerMessages::quitDesk(place->seat, place->uid, 0));
    }
    Seat seat;
    seat.uid = joiner.uid;
    seat.seat = place->seat;
    seat.human = true;
    seat.chips = joiner.chips;
    seat.joined = true;
    *place = seat;
    toOthers(out, seat.uid, ServerMessages::newPlayer(options_.deskId, seat.seat, seat.uid, seat.chips, 3));
    append(out[seat.uid], snapshotBytes(seat.uid));
}

void DealerPeer::fillSeats(Out& out) {
    for (auto joiner = joiners_.begin(); joiner != joiners_.end();) {
        const bool room = std::any_of(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.human || s.left; });
        if (!joiner->asked || !room) {
            ++joiner;
            continue;
        }
        seatJoiner(*joiner, out);
        joiner = joiners_.erase(joiner);
    }
    // While anybody with a client stays, the seats of those who left are scripted again.
    if (humanCountLocked() == 0) {
        return;
    }
    for (Seat& seat : seats_) {
        if (!seat.human || !seat.left) {
            continue;
        }
        Seat bot;
        bot.uid = freeBotId();
        bot.seat = seat.seat;
        bot.chips = options_.chips;
        seat = bot;
        toAll(out, ServerMessages::newPlayer(options_.deskId, bot.seat, bot.uid, bot.chips, 3));
    }
}

// The request header (user id, session text), then the line.
DealerPeer::Bytes DealerPeer::onChat(int uid, const PeerFrame& frame) {
    const std::vector<uint8_t>& body = frame.body;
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
    Seat* player = seatOf(uid);
    if (body.size() < 4 || end >= body.size() || player == nullptr) {
        problem("a chat request that does not read");
        return {};
    }
    Out out;
    toAll(out, ServerMessages::chat(player->seat, player->uid, std::string(body.begin() + start, body.begin() + end)));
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
    const Seat* player = seatOf(uid);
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
    const Seat* to = findSeat(toUid);
    for (Seat& seat : seats_) {
        if (seat.uid == fromUid) {
            from = &seat;
        }
    }
    if (from == nullptr || to == nullptr) {
        return false;
    }
    const auto price = options_.giftPrices.find(giftId);
    from->chips -= price != options_.giftPrices.end() ? price->second : 0;
    toAll(out, ServerMessages::gift(from->seat, from->uid, from->chips, to->seat, to->uid, giftId));
    return true;
}

bool DealerPeer::sendGift(int fromUid, int toUid, int giftId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    const bool sent = giftBytes(fromUid, toUid, giftId, out);
    post(out);
    return sent;
}

void DealerPeer::sendAddFriend(int fromUid) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Seat* found = findSeat(fromUid);
    Out out;
    append(out[options_.userId], ServerMessages::addFriend(found != nullptr ? found->seat : -1, fromUid));
    post(out);
}

void DealerPeer::sendChat(int uid, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Seat* found = findSeat(uid);
    Out out;
    toAll(out, ServerMessages::chat(found != nullptr ? found->seat : -1, uid, text));
    post(out);
}

// Checks a player's submit against the round's rules and takes it: the cards are the ones dealt this
// round, each on a free cell of the board, as many as the round asks for; what is left is discarded.
// The player hears it accepted, the others see it placed (a Fantasyland arrangement only as done).
bool DealerPeer::acceptSubmit(Seat& player, const std::vector<Placed>& cards, Out& out) {
    const std::string where = "hand " + std::to_string(hand_) + " round " + std::to_string(round_) + ": ";
    const size_t wanted = player.fantasyLike ? kCells : round_ == 1 ? kFirstDeal : kLaterDeal - 1;
    bool legal = true;
    if (cards.size() != wanted) {
        problem(where + "submit of " + std::to_string(cards.size()) + " cards, " + std::to_string(wanted) +
                " wanted");
        legal = false;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        const Placed& card = cards[i];
        const bool dealt = std::any_of(player.dealt.begin(), player.dealt.end(),
                                       [&](const Placed& held) { return sameCard(held, card); });
        const bool cellTaken =
            std::any_of(player.board.begin(), player.board.end(), [&](const Placed& on) { return on.cell == card.cell; }) ||
            std::any_of(cards.begin(), cards.begin() + i, [&](const Placed& other) {
                return other.cell == card.cell || sameCard(other, card);
            });
        if (!dealt || card.cell < 0 || card.cell >= kCells || cellTaken) {
            problem(where + "illegal card " + cardText(card) + (dealt ? "" : " (not dealt)") +
                    (cellTaken ? " (cell taken or card repeated)" : ""));
            legal = false;
        }
    }
    if (!legal) {
        return false;
    }
    std::vector<Placed> discards;
    for (const Placed& held : player.dealt) {
        if (std::none_of(cards.begin(), cards.end(), [&](const Placed& card) { return sameCard(card, held); })) {
            discards.push_back(held);
        }
    }
    player.board.insert(player.board.end(), cards.begin(), cards.end());
    player.discards.insert(player.discards.end(), discards.begin(), discards.end());
    player.dealt.clear();
    player.lastSubmit = cards;
    player.submitted = true;
    const Card discard = discards.empty() ? Card{} : Card{discards.front().suit, discards.front().rank};
    const Card* shownDiscard = discards.empty() ? nullptr : &discard;
    append(out[player.uid], ServerMessages::submitAccepted(cards, shownDiscard));
    if (player.fantasyLike) {
        toOthers(out, player.uid, ServerMessages::fantasySubmitted(player.seat, player.uid));
    } else {
        toOthers(out, player.uid, ServerMessages::submitBroadcast(player.seat, player.uid, cards, shownDiscard));
    }
    return true;
}

// Reveals the Fantasyland boards to the other seats, scores every pair, settles the chips and tells
// the table the result; then waiting players sit down.
void DealerPeer::finishHand(Out& out) {
    for (Seat& seat : seats_) {
        if (seat.playing && seat.board.size() != kCells) {
            problem("hand " + std::to_string(hand_) + ": seat " + std::to_string(seat.seat) + " ends with " +
                    std::to_string(seat.board.size()) + " cards");
        }
        if (!seat.playing || !seat.fantasyLike) {
            continue;
        }
        std::vector<Placed> board = seat.board;
        std::sort(board.begin(), board.end(), [](const Placed& a, const Placed& b) { return a.cell < b.cell; });
        const Placed discard = seat.discards.empty() ? Placed{0, 2, -1} : seat.discards.front();
        toOthers(out, seat.uid,
                 ServerMessages::fantasyCards(seat.seat, seat.uid, bareCards(board), {discard.suit, discard.rank}));
    }
    HandRecord record;
    record.hand = hand_;
    record.dealerSeat = dealerPos_;
    std::vector<ServerMessages::Transfer> transfers;
    for (size_t i = 0; i < seats_.size(); ++i) {
        ServerMessages::Result result{seats_[i].seat, seats_[i].uid, DealerRules::isFouled(seats_[i].board), false, {}};
        result.fantasy = !options_.fourteen && DealerRules::earnsFantasy(seats_[i].board);
        int64_t change = 0;
        int total = 0;
        for (size_t j = 0; j < seats_.size(); ++j) {
            if (j == i) {
                continue;
            }
            ServerMessages::Compare compare = DealerRules::scoreBoards(seats_[i].board, seats_[j].board);
            compare.seat = seats_[j].seat;
            compare.uid = seats_[j].uid;
            const int score = compare.top + compare.middle + compare.bottom + compare.scoop;
            int64_t cut = 0;
            change += DealerRules::chipsFor(score, options_.stake, options_.fee, cut);
            record.feeTaken += cut;
            total += score;
            result.compares.push_back(compare);
            if (j > i) {
                const int chips = score * options_.stake;
                transfers.push_back(chips < 0 ? ServerMessages::Transfer{seats_[i].uid, seats_[j].uid, -chips}
                                              : ServerMessages::Transfer{seats_[j].uid, seats_[i].uid, chips});
            }
        }
        record.results.push_back(result);
        record.chipChanges.push_back(change);
        seats_[i].chips += change;
        ++seats_[i].deskHands;
        seats_[i].deskWin += total > 0 ? 1 : 0;
    }
    for (size_t i = 0; i < seats_.size(); ++i) {
        if (seats_[i].inFantasy && !options_.fourteen) {
            record.fantasyUids.push_back(seats_[i].uid);
        }
        seats_[i].inFantasy = record.results[i].fantasy;
        seats_[i].playing = false;
        seats_[i].fantasyLike = false;
        seats_[i].submitted = false;
        seats_[i].takenOver = false;
    }
    record.seats.assign(seats_.begin(), seats_.end());
    hands_.push_back(record);
    toAll(out, ServerMessages::handResult(record.results, false, transfers));
    round_ = 0;
    fillSeats(out);
    handDone_.notify_all();
}

// Under the lock: the port a player at the table (or waiting) has, 0 when no place is left for it, -1
// when it can wait for one.
int DealerPeer::placeFor(int uid) const {
    const bool waiting = std::any_of(joiners_.begin(), joiners_.end(), [&](const Joiner& j) { return j.uid == uid; });
    if (seatOf(uid) != nullptr || waiting) {
        return wires_.at(uid)->port();
    }
    const int places = static_cast<int>(std::count_if(seats_.begin(), seats_.end(),
                                                       [](const Seat& s) { return !s.human || s.left; }));
    const Seat* same = findSeat(uid);
    if (places <= static_cast<int>(joiners_.size()) || (same != nullptr && !same->human)) {
        return 0; // no place left, or a scripted seat has the id
    }
    return -1;
}

unsigned short DealerPeer::addPlayer(int uid, int64_t chips) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const int place = placeFor(uid);
        if (place >= 0) {
            return static_cast<unsigned short>(place);
        }
        if (wires_.count(uid) != 0) {
            joiners_.push_back({uid, chips, false});
            return wires_.at(uid)->port();
        }
    }
    // Made and set up outside the lock: the new peer's thread takes its own lock, then the table's. Should
    // it go unused, the lock is released before it stops.
    auto made = std::make_unique<GameServerPeer>();
    wireUp(*made, uid);
    std::lock_guard<std::mutex> lock(mutex_);
    const int place = placeFor(uid);
    if (place >= 0) {
        return static_cast<unsigned short>(place);
    }
    if (wires_.count(uid) == 0) {
        wires_[uid] = made.get();
        addedWires_.push_back(std::move(made));
    }
    joiners_.push_back({uid, chips, false});
    return wires_.at(uid)->port();
}

bool DealerPeer::removePlayer(int uid) {
    std::lock_guard<std::mutex> lock(mutex_);
    Out out;
    if (Seat* player = seatOf(uid)) {
        leave(*player, out);
    } else {
        const auto joiner = std::find_if(joiners_.begin(), joiners_.end(), [&](const Joiner& j) { return j.uid == uid; });
        if (joiner == joiners_.end()) {
            return false;
        }
        joiners_.erase(joiner);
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
    return seatOf(uid) != nullptr ||
           std::any_of(joiners_.begin(), joiners_.end(), [&](const Joiner& j) { return j.uid == uid; });
}

int DealerPeer::humanCountLocked() const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.human && !s.left; }));
}

int DealerPeer::humanCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return humanCountLocked();
}

bool DealerPeer::humansReady() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return humanCountLocked() > 0 &&
           std::all_of(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.human || s.left || s.ready; });
}

bool DealerPeer::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return humanCountLocked() == 0 && joiners_.empty();
}

std::vector<std::pair<int, GameServerPeer*>> DealerPeer::humanWires() const {
    std::vector<std::pair<int, GameServerPeer*>> found;
    for (const Seat& seat : seats_) {
        if (seat.human && !seat.left) {
            found.emplace_back(seat.uid, wires_.at(seat.uid));
        }
    }
    return found;
}

// Whether each seated player is connected, asked of the peers outside the table's lock (their threads
// take their own lock first and the table's inside it).
int DealerPeer::playOverdueTurns(std::chrono::milliseconds grace) {
    std::vector<std::pair<int, GameServerPeer*>> players;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        players = humanWires();
    }
    std::map<int, bool> connected;
    for (const auto& [uid, wire] : players) {
        connected[uid] = wire->connected();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (round_ == 0) {
        return 0;
    }
    const auto now = GameServerPeer::now();
    Out out;
    int played = 0;
    for (Seat& seat : seats_) {
        if (scripted(seat) || !seat.playing || seat.submitted) {
            continue;
        }
        const int turn = seat.fantasyLike ? options_.fantasyTurnMillis : options_.turnMillis;
        if (now - seat.dealtAt < std::chrono::milliseconds(turn) + grace) {
            continue;
        }
        planFromBoard(seat);
        botActs(seat, out);
        seat.takenOver = !connected[seat.uid];
        ++played;
    }
    if (played > 0) {
        advance(out);
        post(out);
    }
    return played;
}

int DealerPeer::dropAbsent(std::chrono::milliseconds grace) {
    std::vector<std::pair<int, GameServerPeer*>> players;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        players = humanWires();
    }
    std::map<int, bool> connected;
    for (const auto& [uid, wire] : players) {
        connected[uid] = wire->connected();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    const auto now = GameServerPeer::now();
    std::vector<int> gone;
    bool anyoneHere = false;
    for (Seat& seat : seats_) {
        if (!seat.human || seat.left || connected.count(seat.uid) == 0) {
            continue;
        }
        if (connected[seat.uid]) {
            seat.absent = false;
            anyoneHere = true;
            continue;
        }
        if (!seat.absent) {
            seat.absent = true;
            seat.absentSince = now;
        }
        if (now - seat.absentSince > grace) {
            gone.push_back(seat.uid);
        }
    }
    if (round_ != 0 || !anyoneHere) {
        return 0;
    }
    Out out;
    for (int uid : gone) {
        if (Seat* seat = seatOf(uid)) {
            leave(*seat, out);
        }
    }
    post(out);
    return static_cast<int>(gone.size());
}

bool DealerPeer::waitForHands(int count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return handDone_.wait_for(lock, timeout, [&] { return static_cast<int>(hands_.size()) >= count; });
}

bool DealerPeer::handRunning() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return round_ > 0;
}

bool DealerPeer::userLeft() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seatOf(options_.userId) == nullptr;
}

bool DealerPeer::userReady() const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Seat* user = seatOf(options_.userId);
    return user != nullptr && user->ready;
}

int DealerPeer::round() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return round_;
}

DealerPeer::SeatState DealerPeer::seat(int uid) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Seat* found = findSeat(uid);
    return found != nullptr ? SeatState(*found) : SeatState{};
}

std::vector<DealerPeer::HandRecord> DealerPeer::hands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hands_;
}

std::vector<DealerPeer::HandRecord> DealerPeer::handsFrom(size_t first) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return first < hands_.size() ? std::vector<HandRecord>(hands_.begin() + static_cast<std::ptrdiff_t>(first), hands_.end())
                                 : std::vector<HandRecord>();
}

std::vector<std::string> DealerPeer::problemsFrom(size_t first) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return first < problems_.size()
               ? std::vector<std::string>(problems_.begin() + static_cast<std::ptrdiff_t>(first), problems_.end())
               : std::vector<std::string>();
}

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
