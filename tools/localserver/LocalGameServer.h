#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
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
// connection with one.
class LocalGameServer {
public:
    static constexpr int kUnknownRequest = 9001;
    static constexpr int kBadFrame = 9002;
    static constexpr int32_t kMaxFrameLength = 1 << 20;
    // Past a turn's own time, before the script plays it for a player another one waits for.
    static constexpr std::chrono::milliseconds kTurnGrace{5000};
    // How long a shared table waits between hands for a player whose client has gone.
    static constexpr std::chrono::milliseconds kAbsentGrace{30000};

    explicit LocalGameServer(LocalStore& store);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // The player's port at a table of this kind: the one it sits at, else a seat at another player's
    // table of the kind, else a table of its own. The player leaves a table of another kind it had
    // (a table nobody is left at goes once its finished hands are settled).
    unsigned short open(const Account& player, const DeskKind& desk);

    // The dealer's options for a player at a table of this kind.
    static peer::DealerPeer::Options tableOptions(const Account& player, const DeskKind& desk, uint32_t seed);

private:
    struct Table {
        int did = 0;
        std::unique_ptr<peer::DealerPeer> dealer;
        size_t settled = 0;
        size_t problemsLogged = 0;
    };

    void drive();
    void step(Table& table);
    void settle(Table& table);

    LocalStore& store_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Table>> tables_;
    uint32_t nextSeed_ = 1;
    std::atomic<bool> stopping_{false};
    std::thread driver_;
};

} // namespace localserver
