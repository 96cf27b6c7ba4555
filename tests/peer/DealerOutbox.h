#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace peer {

class GameServerPeer;

// The dealer's sender thread: bytes for the players' connections go out in the order they were handed
// in, all that waits for one connection in one write. A reply written straight into another player's
// connection would take that peer's lock while the replying one's is held, and the other peer's thread
// takes them the other way round.
class DealerOutbox {
public:
    // Bytes for one connection of a player, as it was when they were made.
    struct Parcel {
        GameServerPeer* wire = nullptr;
        int connection = 0;
        std::vector<uint8_t> bytes;
    };

    DealerOutbox();
    ~DealerOutbox();
    DealerOutbox(const DealerOutbox&) = delete;
    DealerOutbox& operator=(const DealerOutbox&) = delete;

    void send(std::vector<Parcel> parcels);
    // Stops the thread, dropping what it has not sent; the connections may go after this.
    void stop();

private:
    void sendLoop();
    static void sendAll(std::deque<Parcel>& parcels);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Parcel> parcels_;
    bool stopping_ = false;
    std::thread sender_;
};

} // namespace peer
