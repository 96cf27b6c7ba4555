/*
 * Runs the seats of one table through a hand and between hands. dealHand gives each seat its
 * cards, then takeSubmit (after submitFaults found nothing) or playPlan moves a deal onto the
 * board and into the discards, and settle scores the boards, pays the chips and clears the hand's
 * flags. Between hands, fillSeats puts waiting players on free seats and refills the rest with
 * scripted ones. Messages are not sent here but gathered per uid in an Out, in the order they
 * arise.
 */
#include "peer/DealerTable.h"

#include <algorithm>
#include <cstdlib>

#include "peer/DealerRules.h"
#include "peer/GameServerPeer.h"

namespace peer {

namespace {

void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

std::string cardText(const ServerMessages::PlacedCard& card) {
    return std::to_string(card.suit) + "/" + std::to_string(card.rank) + "@" + std::to_string(card.cell);
}

} // namespace

std::vector<ServerMessages::Card> DealerTable::bareCards(const std::vector<Placed>& cards) {
    std::vector<ServerMessages::Card> bare;
    for (const Placed& card : cards) {
        bare.push_back({card.suit, card.rank});
    }
    return bare;
}

DealerTable::DealerTable(int userId, int userSeat, const std::vector<int>& botIds, int fantasySeeker, int64_t chips,
                         const std::vector<int>& fantasyUids) {
    Seat user;
    user.uid = userId;
    user.seat = userSeat;
    user.human = true;
    seats_.push_back(user);
    for (size_t i = 0; i < botIds.size(); ++i) {
        Seat bot;
        bot.uid = botIds[i];
        // The bots follow the user round a table of three: with the user on seat 1 they get seats
        // 2 and 0. This holds for at most two ids, as a third would wrap onto the user's own seat.
        bot.seat = (userSeat + 1 + static_cast<int>(i)) % 3;
        // The seeker is an index into botIds, not a uid; a value outside the list, such as -1,
        // picks nobody.
        bot.seeksFantasy = static_cast<int>(i) == fantasySeeker;
        seats_.push_back(bot);
    }
    // Settling pairs the seats by their index in this vector, so the sort fixes the order in which
    // chips are paid. Seats are later replaced in place and keep that order.
    std::sort(seats_.begin(), seats_.end(), [](const Seat& a, const Seat& b) { return a.seat < b.seat; });
    for (Seat& seat : seats_) {
        seat.chips = chips;
        seat.inFantasy = std::find(fantasyUids.begin(), fantasyUids.end(), seat.uid) != fantasyUids.end();
    }
}

// Matches only a seat whose player has a client and is still there; findSeat also returns scripted
// seats and those of players who left.
DealerTable::Seat* DealerTable::seatOf(int uid) {
    for (Seat& seat : seats_) {
        if (seat.uid == uid && seat.human && !seat.left) {
            return &seat;
        }
    }
    return nullptr;
}

const DealerTable::Seat* DealerTable::seatOf(int uid) const {
    // The other overload only reads, so the cast merely shares its search.
    return const_cast<DealerTable*>(this)->seatOf(uid);
}

const DealerTable::Seat* DealerTable::findSeat(int uid) const {
    for (const Seat& seat : seats_) {
        if (seat.uid == uid) {
            return &seat;
        }
    }
    return nullptr;
}

DealerTable::Joiner* DealerTable::joinerOf(int uid) {
    const auto found = std::find_if(joiners_.begin(), joiners_.end(), [&](const Joiner& j) { return j.uid == uid; });
    return found != joiners_.end() ? &*found : nullptr;
}

const DealerTable::Joiner* DealerTable::joinerOf(int uid) const {
    return const_cast<DealerTable*>(this)->joinerOf(uid);
}

bool DealerTable::dropJoiner(int uid) {
    const auto found = std::find_if(joiners_.begin(), joiners_.end(), [&](const Joiner& j) { return j.uid == uid; });
    if (found == joiners_.end()) {
        return false;
    }
    joiners_.erase(found);
    return true;
}

bool DealerTable::hasRoom() const {
    return std::any_of(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.human || s.left; });
}

int DealerTable::humanCount() const {
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.human && !s.left; }));
}

bool DealerTable::humansReady() const {
    // The count is needed because all_of holds for a table without a single player to ask.
    return humanCount() > 0 &&
           std::all_of(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.human || s.left || s.ready; });
}

std::vector<int> DealerTable::watchers() const {
    std::vector<int> found;
    for (const Joiner& joiner : joiners_) {
        // One being seated is a player in the snapshot it gets, no longer a watcher.
        if (joiner.asked && seatOf(joiner.uid) == nullptr) {
            found.push_back(joiner.uid);
        }
    }
    return found;
}

void DealerTable::toAll(Out& out, const Bytes& bytes) const {
    // Uid 0 stands for nobody to leave out, so no real player may have it.
    toOthers(out, 0, bytes);
}

void DealerTable::toOthers(Out& out, int uid, const Bytes& bytes) const {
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

// Counts upwards until neither a seat nor a connection has the id: from 100, with 100 seated and
// 101 connected, it returns 102.
int DealerTable::freeBotId(int first, const Wires& wires) const {
    int id = first;
    while (findSeat(id) != nullptr || wires.count(id) != 0) {
        ++id;
    }
    return id;
}

int DealerTable::placeFor(int uid, const Wires& wires) const {
    const bool waiting = std::any_of(joiners_.begin(), joiners_.end(), [&](const Joiner& j) { return j.uid == uid; });
    if (seatOf(uid) != nullptr || waiting) {
        // A seated or waiting player must have an entry in wires, since at() throws without one.
        return wires.at(uid)->port();
    }
    const int places =
        static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.human || s.left; }));
    const Seat* same = findSeat(uid);
    // Each waiting player already claims one place, so two free seats with two waiting leave none.
    // A player who left may come back under its own id, because its old seat still counts as
    // human.
    if (places <= static_cast<int>(joiners_.size()) || (same != nullptr && !same->human)) {
        return 0; // no place left, or a scripted seat has the id
    }
    return -1;
}

// The pointers are borrowed from wires, which needs an entry for every seated player who has not
// left; at() throws otherwise.
std::vector<std::pair<int, GameServerPeer*>> DealerTable::humanWires(const Wires& wires) const {
    std::vector<std::pair<int, GameServerPeer*>> found;
    for (const Seat& seat : seats_) {
        if (seat.human && !seat.left) {
            found.emplace_back(seat.uid, wires.at(seat.uid));
        }
    }
    return found;
}

std::vector<int> DealerTable::markAbsent(const std::map<int, bool>& connected, Clock::time_point now,
                                         std::chrono::milliseconds grace, bool& anyoneHere) {
    std::vector<int> gone;
    anyoneHere = false;
    for (Seat& seat : seats_) {
        const auto here = connected.find(seat.uid);
        // A seat without an entry in connected is passed over: it neither ages nor counts as here.
        if (!seat.human || seat.left || here == connected.end()) {
            continue;
        }
        if (here->second) {
            seat.absent = false;
            anyoneHere = true;
            continue;
        }
        // Only the first sighting sets the time, so the grace runs from the start of the absence
        // and not from the latest call. A return in between resets it.
        if (!seat.absent) {
            seat.absent = true;
            seat.absentSince = now;
        }
        // Nothing here marks the seat as left, so the uid is reported again on each call until the
        // caller does so or the player returns.
        if (now - seat.absentSince > grace) {
            gone.push_back(seat.uid);
        }
    }
    return gone;
}

// The waiting player takes the seat of one who left or of a scripted one; the others hear of the
// change, the newcomer gets the table.
void DealerTable::seatJoiner(const Joiner& joiner, Out& out, const Seating& seating) {
    // A leaver's seat is preferred, so a scripted player is sent away only when no such seat
    // exists.
    auto place = std::find_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.human && s.left; });
    if (place == seats_.end()) {
        // The search runs from the last seat, and base() points one past the seat found, hence the
        // step back below: a bot at index 2 gives base 3. If there is none, base() equals begin().
        place = std::find_if(seats_.rbegin(), seats_.rend(), [](const Seat& s) { return !s.human; }).base();
        if (place == seats_.begin()) {
            return;
        }
        --place;
        // Must come before the seat is overwritten, as the message needs the old uid.
        toAll(out, ServerMessages::quitDesk(place->seat, place->uid, 0));
    }
    Seat seat;
    seat.uid = joiner.uid;
    seat.seat = place->seat;
    seat.human = true;
    seat.chips = joiner.chips;
    seat.joined = true;
    *place = seat;
    toOthers(out, seat.uid, ServerMessages::newPlayer(seating.deskId, seat.seat, seat.uid, seat.chips, 3));
    // The snapshot is taken once the newcomer is on its seat, so it shows the newcomer as a
    // player.
    append(out[seat.uid], seating.snapshot(seat.uid));
}

void DealerTable::fillSeats(Out& out, const Seating& seating) {
    for (auto joiner = joiners_.begin(); joiner != joiners_.end();) {
        // A player who has not asked yet, or finds no seat, keeps its place in the queue for a
        // later call.
        if (!joiner->asked || !hasRoom()) {
            ++joiner;
            continue;
        }
        seatJoiner(*joiner, out, seating);
        // Erased only after seating, because seatJoiner works on a reference into this list.
        joiner = joiners_.erase(joiner);
    }
    // While anybody with a client stays, the seats of those who left are scripted again.
    if (humanCount() == 0) {
        return;
    }
    for (Seat& seat : seats_) {
        if (!seat.human || !seat.left) {
            continue;
        }
        Seat bot;
        // The leaver still holds the seat while the id is chosen, so its uid is not reused, and
        // bots seated earlier in this loop are seen too.
        bot.uid = freeBotId(seating.firstBotId, *seating.wires);
        bot.seat = seat.seat;
        bot.chips = seating.botChips;
        // Replacing the whole seat also clears left, the board and the hand counts.
        seat = bot;
        toAll(out, ServerMessages::newPlayer(seating.deskId, bot.seat, bot.uid, bot.chips, 3));
    }
}

// Builds one entry per seat that is still occupied, with private cards filled in only for the
// viewer. It is not a pure query, since it stores the time left on each seat.
std::vector<ServerMessages::SnapshotPlayer> DealerTable::snapshotPlayers(int viewer, bool inHand, int turnMillis,
                                                                         int fantasyTurnMillis) {
    std::vector<ServerMessages::SnapshotPlayer> players;
    // The time is read from the peer's clock, so dealtAt has to be taken from that clock as well.
    const auto now = GameServerPeer::now();
    for (Seat& seat : seats_) {
        if (seat.human && seat.left) {
            continue; // the others were told it left; the script plays its hand out
        }
        const int total = seat.fantasyLike ? fantasyTurnMillis : turnMillis;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - seat.dealtAt).count();
        // Clamped at zero: 23000 ms into a turn of 20000 ms tells 0, not -3000.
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
        // During a hand fantasyLike tells who arranges fourteen cards; between hands inFantasy
        // tells who will in the next one.
        entry.inFantasy = inHand ? seat.fantasyLike : seat.inFantasy;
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
    return players;
}

DealerTable::Settlement DealerTable::settle(int stake, int fee, bool fourteen, HandRecord& record) {
    // scores[i][j] is seat i's total against seat j, scoop included; the diagonal stays 0.
    std::vector<std::vector<int>> scores(seats_.size(), std::vector<int>(seats_.size(), 0));
    for (size_t i = 0; i < seats_.size(); ++i) {
        Seat& mine = seats_[i];
        ServerMessages::Result result{mine.seat, mine.uid, DealerRules::isFouled(mine.board), false, {}};
        // At a fourteen-card desk nobody earns Fantasyland, whatever the top row holds.
        result.fantasy = !fourteen && DealerRules::earnsFantasy(mine.board);
        int total = 0;
        for (size_t j = 0; j < seats_.size(); ++j) {
            if (j == i) {
                continue;
            }
            const Seat& theirs = seats_[j];
            ServerMessages::Compare compare = DealerRules::scoreBoards(mine.board, theirs.board);
            compare.seat = theirs.seat;
            compare.uid = theirs.uid;
            // Three rows won without royalties give 1 + 1 + 1 + 3 = 6.
            scores[i][j] = compare.top + compare.middle + compare.bottom + compare.scoop;
            total += scores[i][j];
            result.compares.push_back(compare);
        }
        record.results.push_back(result);
        ++mine.deskHands;
        // A hand counts as won when the scores against all the others sum above zero, whatever
        // chips are then paid.
        mine.deskWin += total > 0 ? 1 : 0;
    }
    Settlement settlement = pay(scores, stake, fee, record);
    for (size_t i = 0; i < seats_.size(); ++i) {
        Seat& mine = seats_[i];
        // Still the flag for the hand just played; it must be noted before the line below replaces
        // it with the one for the next hand.
        if (mine.inFantasy && !fourteen) {
            record.fantasyUids.push_back(mine.uid);
        }
        mine.inFantasy = record.results[i].fantasy;
        mine.playing = false;
        mine.fantasyLike = false;
        mine.submitted = false;
        mine.takenOver = false;
    }
    // Copied last so that the record has the chips after payment and the new flags. Assigning to
    // SeatState keeps only that base part of each seat.
    record.seats.assign(seats_.begin(), seats_.end());
    return settlement;
}

// Pair by pair in seat order, the loser pays score x stake, but never more than it still has: chips do
// not go below nothing. When somebody could not pay in full the client is told to follow the transfers,
// as its own pairwise sums would differ.
DealerTable::Settlement DealerTable::pay(const std::vector<std::vector<int>>& scores, int stake, int fee,
                                         HandRecord& record) {
    Settlement settlement;
    record.chipChanges.assign(seats_.size(), 0);
    for (size_t i = 0; i < seats_.size(); ++i) {
        for (size_t j = i + 1; j < seats_.size(); ++j) {
            // A tie makes j the nominal loser, which does no harm: nothing is owed, and a transfer
            // of 0 is still listed.
            const size_t loser = scores[i][j] < 0 ? i : j;
            const size_t winner = loser == i ? j : i;
            const int64_t owed = static_cast<int64_t>(std::abs(scores[i][j])) * stake;
            // A seat with 30 chips that owes 100 pays 30, and one below zero pays nothing.
            const int64_t paid = std::min(owed, std::max<int64_t>(seats_[loser].chips, 0));
            // The fee is taken from what was paid, not from what was owed.
            const int64_t cut = DealerRules::feeOn(paid, fee);
            settlement.byTransfers = settlement.byTransfers || paid < owed;
            seats_[loser].chips -= paid;
            // Chips move at once, so what a seat wins in one pair can pay its debt in a later one,
            // and a seat emptied early pays nothing afterwards.
            seats_[winner].chips += paid - cut;
            record.chipChanges[loser] -= paid;
            record.chipChanges[winner] += paid - cut;
            record.feeTaken += cut;
            // The transfer tells the amount before the fee, while chipChanges has the winner's
            // share after it.
            settlement.transfers.push_back({seats_[loser].uid, seats_[winner].uid, static_cast<int32_t>(paid)});
        }
    }
    return settlement;
}

// Gathers every fault instead of stopping at the first, and changes nothing on the seat.
std::vector<std::string> DealerTable::submitFaults(const Seat& player, const std::vector<Placed>& cards,
                                                   size_t wanted) {
    std::vector<std::string> faults;
    if (cards.size() != wanted) {
        faults.push_back("submit of " + std::to_string(cards.size()) + " cards, " + std::to_string(wanted) + " wanted");
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        const Placed& card = cards[i];
        const bool dealt = std::any_of(player.dealt.begin(), player.dealt.end(),
                                       [&](const Placed& held) { return DealerRules::sameCard(held, card); });
        // Each card is checked against the board and the cards before it in the same submit, so of
        // two cards on one cell the second is reported.
        const bool cellTaken = std::any_of(player.board.begin(), player.board.end(),
                                           [&](const Placed& on) { return on.cell == card.cell; }) ||
                               std::any_of(cards.begin(), cards.begin() + i, [&](const Placed& other) {
                                   return other.cell == card.cell || DealerRules::sameCard(other, card);
                               });
        if (!dealt || card.cell < 0 || card.cell >= DealerRules::CELLS || cellTaken) {
            faults.push_back("illegal card " + cardText(card) + (dealt ? "" : " (not dealt)") +
                             (cellTaken ? " (cell taken or card repeated)" : ""));
        }
    }
    return faults;
}

// Expects cards that submitFaults passed, since it checks nothing itself. From a deal of three
// with two submitted, the third becomes the discard, with the cell it was dealt with.
std::vector<DealerTable::Placed> DealerTable::takeSubmit(Seat& player, const std::vector<Placed>& cards) {
    std::vector<Placed> discards;
    for (const Placed& held : player.dealt) {
        if (std::none_of(cards.begin(), cards.end(),
                         [&](const Placed& card) { return DealerRules::sameCard(card, held); })) {
            discards.push_back(held);
        }
    }
    player.board.insert(player.board.end(), cards.begin(), cards.end());
    player.discards.insert(player.discards.end(), discards.begin(), discards.end());
    // Emptied only after the discards were worked out from it.
    player.dealt.clear();
    player.lastSubmit = cards;
    player.submitted = true;
    return discards;
}

std::vector<ServerMessages::HandPlayer> DealerTable::dealHand(bool fourteen, std::mt19937& random) {
    std::vector<Placed> deck;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            // Fifty-two cards without jokers, each off the board at cell -1.
            deck.push_back({suit, rank, -1});
        }
    }
    std::shuffle(deck.begin(), deck.end(), random);
    size_t next = 0;
    std::vector<ServerMessages::HandPlayer> players;
    for (Seat& seat : seats_) {
        seat.playing = true;
        seat.fantasyLike = fourteen || seat.inFantasy;
        seat.board.clear();
        seat.dealt.clear();
        seat.discards.clear();
        seat.lastSubmit.clear();
        seat.submitted = false;
        // Three seats with seventeen cards each take 51 of the 52, so the deck suffices for a full
        // table.
        const size_t count = seat.fantasyLike ? DealerRules::FOURTEEN : DealerRules::SEVENTEEN;
        // The whole hand goes to cards only; dealt was cleared and stays empty until a round is
        // dealt.
        seat.cards.assign(deck.begin() + next, deck.begin() + next + count);
        next += count;
        // Everybody at a fourteen-card desk arranges as a Fantasyland player does.
        players.push_back({seat.uid, seat.seat, seat.chips, 5, seat.fantasyLike});
    }
    return players;
}

// The plan spans the whole hand, so only its cards found in the current deal are played. Cells
// come from the plan, as the dealt copies are not looked at beyond suit and rank.
std::vector<DealerTable::Placed> DealerTable::playPlan(Seat& bot, std::vector<Placed>& dropped) {
    bot.submitted = true;
    std::vector<Placed> placed;
    for (const Placed& card : bot.plan) {
        const bool dealtNow = std::any_of(bot.dealt.begin(), bot.dealt.end(),
                                          [&](const Placed& dealt) { return DealerRules::sameCard(dealt, card); });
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
    // All of dropped is added to the discards, so the caller should pass it in empty.
    bot.discards.insert(bot.discards.end(), dropped.begin(), dropped.end());
    bot.dealt.clear();
    return placed;
}

} // namespace peer
