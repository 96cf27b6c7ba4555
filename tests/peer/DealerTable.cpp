#include "peer/DealerTable.h"

#include <algorithm>

#include "peer/GameServerPeer.h"

namespace peer {

namespace {

void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

} // namespace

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
        bot.seat = (userSeat + 1 + static_cast<int>(i)) % 3;
        bot.seeksFantasy = static_cast<int>(i) == fantasySeeker;
        seats_.push_back(bot);
    }
    std::sort(seats_.begin(), seats_.end(), [](const Seat& a, const Seat& b) { return a.seat < b.seat; });
    for (Seat& seat : seats_) {
        seat.chips = chips;
        seat.inFantasy = std::find(fantasyUids.begin(), fantasyUids.end(), seat.uid) != fantasyUids.end();
    }
}

DealerTable::Seat* DealerTable::seatOf(int uid) {
    for (Seat& seat : seats_) {
        if (seat.uid == uid && seat.human && !seat.left) {
            return &seat;
        }
    }
    return nullptr;
}

const DealerTable::Seat* DealerTable::seatOf(int uid) const {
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
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.human && !s.left; }));
}

bool DealerTable::humansReady() const {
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
        return wires.at(uid)->port();
    }
    const int places = static_cast<int>(std::count_if(seats_.begin(), seats_.end(),
                                                       [](const Seat& s) { return !s.human || s.left; }));
    const Seat* same = findSeat(uid);
    if (places <= static_cast<int>(joiners_.size()) || (same != nullptr && !same->human)) {
        return 0; // no place left, or a scripted seat has the id
    }
    return -1;
}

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
        if (!seat.human || seat.left || here == connected.end()) {
            continue;
        }
        if (here->second) {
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
    return gone;
}

} // namespace peer
