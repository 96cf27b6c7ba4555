#pragma once

#include <atomic>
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

// The local game server: a table per player, dealt by the loopback dealer, with the player and one
// or two scripted seats. Hands start when the player is ready; each finished hand moves the player's
// chips (the stake's fee taken off a gain) in the store. Requests the dealer does not serve are
// answered with an error, and a frame whose length cannot be ends the connection with one.
class LocalGameServer {
public:
    static constexpr int kUnknownRequest = 9001;
    static constexpr int kBadFrame = 9002;
    static constexpr int32_t kMaxFrameLength = 1 << 20;

    explicit LocalGameServer(LocalStore& store);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // The port of the player's table of this kind, made when needed. A table of another kind the
    // player had is closed; its finished hands are already settled.
    unsigned short open(const Account& player, const DeskKind& desk);

    // The dealer's options for a player at a table of this kind.
    static peer::DealerPeer::Options tableOptions(const Account& player, const DeskKind& desk, uint32_t seed);

private:
    struct Table {
        int uid = 0;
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
