#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "peer/DealerPeer.h"

namespace localserver {

class LocalStore;
struct Account;

// One kind of table the local web service offers (a row of its desk configuration).
struct DeskKind {
    int did = 0;
    int type = 1; // 1 Pineapple, 2 fourteen cards at once
    int seats = 3;
    int level = 1;
    int stake = 100;
    int64_t minBuyIn = 0;
    int64_t maxBuyIn = 0; // 0: no maximum
    int fee = 0; // percent of a pair's winnings
};

// The local game server: tables dealt by the loopback dealer, each with a player and one or two
// scripted seats. A player who chooses a kind of table that another player sits at takes one of its
// scripted seats (each player has a connection of its own), so two clients play at one table. Hands
// start when every player there is ready; each finished hand moves the players' chips (the stake's fee
// taken off a gain) in the store. Where players wait on each other, a turn left too long is played by
// the script, and a player whose client has been gone for a while between hands leaves. Requests the
// dealer does not serve are answered with an error, and a frame whose length cannot be ends the
// connection with one. A connection to a player's port sits there only once its first request carries
// the player's id and the session the web service gave it; any other is refused with an error and
// the seated player's connection stays. A client that stops reading what the table sends is dropped
// and leaves; frames are let go once handled.
class LocalGameServer {
public:
    static constexpr int kUnknownRequest = 9001;
    static constexpr int kBadFrame = 9002;
    static constexpr int kSeatRefused = 9003;
    static constexpr int32_t kMaxFrameLength = 1 << 20;
    // Past a turn's own time, before the script plays it for a player another one waits for.
    static constexpr std::chrono::milliseconds kTurnGrace{5000};
    // How long a shared table waits between hands for a player whose client has gone.
    static constexpr std::chrono::milliseconds kAbsentGrace{30000};
    // What may wait for a client that does not read, and how long its writes may make no progress.
    static constexpr size_t kMaxQueued = 1 << 20;
    static constexpr std::chrono::milliseconds kWriteTimeout{5000};

    explicit LocalGameServer(LocalStore& store);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // The player's port at a table of this kind: the one it sits at, else a seat at another player's
    // table of the kind, else a table of its own. The player leaves a table of another kind it had
    // (a table nobody is left at goes once its finished hands are settled).
    // Its connection proves itself with the session, the player's latest.
    unsigned short open(const Account& player, const DeskKind& desk, const std::string& sessionId);

    // The dealer's options for a player at a table of this kind.
    static peer::DealerPeer::Options tableOptions(const Account& player, const DeskKind& desk, uint32_t seed);

private:
    struct Table {
        int did = 0;
        std::unique_ptr<peer::DealerPeer> dealer;
        size_t settled = 0;
        size_t problemsLogged = 0;
    };

    void configureWire(peer::GameServerPeer& wire, int uid);
    bool proves(int uid, const peer::PeerFrame& first);
    void drive();
    void step(Table& table);
    void settle(Table& table);

    LocalStore& store_;
    // Taken alone: a connection's check asks it from the connection's thread.
    std::mutex sessionsMutex_;
    std::map<int, std::string> sessions_; // uid -> session id
    std::mutex mutex_;
    std::vector<std::unique_ptr<Table>> tables_;
    uint32_t nextSeed_ = 1;
    std::atomic<bool> stopping_{false};
    std::thread driver_;
};

} // namespace localserver
