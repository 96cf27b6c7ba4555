#include "peer/DealerOutbox.h"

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
        const Parcel parcel = std::move(parcels_.front());
        parcels_.pop_front();
        lock.unlock();
        parcel.wire->sendOn(parcel.connection, parcel.bytes);
        lock.lock();
    }
}

} // namespace peer
