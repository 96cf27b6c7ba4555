#include "peer/DealerOutbox.h"

#include <algorithm>
#include <utility>

#include "peer/GameServerPeer.h"

namespace peer {

DealerOutbox::DealerOutbox() : sender_([this] { sendLoop(); }) {}

DealerOutbox::~DealerOutbox() { stop(); }

void DealerOutbox::send(std::vector<Parcel> parcels) {
    if (parcels.empty()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Parcel& parcel : parcels) {
            parcels_.push_back(std::move(parcel));
        }
    }
    changed_.notify_one();
}

void DealerOutbox::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (sender_.joinable()) {
        sender_.join();
    }
}

void DealerOutbox::sendLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !parcels_.empty(); });
        if (stopping_) {
            return;
        }
        std::deque<Parcel> waiting;
        waiting.swap(parcels_);
        lock.unlock();
        sendAll(waiting);
        lock.lock();
    }
}

// Taken one by one, the answers to a client that floods its requests pile up here while its peer's
// lock is busy with the next ones, out of reach of the peer's own bound on what waits for the client.
void DealerOutbox::sendAll(std::deque<Parcel>& parcels) {
    std::vector<Parcel> merged;
    for (Parcel& parcel : parcels) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Parcel& m) {
            return m.wire == parcel.wire && m.connection == parcel.connection;
        });
        if (same == merged.end()) {
            merged.push_back(std::move(parcel));
        } else {
            same->bytes.insert(same->bytes.end(), parcel.bytes.begin(), parcel.bytes.end());
        }
    }
    for (const Parcel& parcel : merged) {
        parcel.wire->sendOn(parcel.connection, parcel.bytes);
    }
}

} // namespace peer
