#include "LocalGameServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "LocalStore.h"
#include "peer/ServerMessages.h"

namespace localserver {

namespace {

constexpr int kFirstBotId = 2001;

} // namespace

LocalGameServer::LocalGameServer(LocalStore& store)
    : store_(store), nextSeed_(std::random_device{}()), driver_([this] { drive(); })
{
}

LocalGameServer::~LocalGameServer()
{
    stopping_ = true;
    driver_.join();
}

peer::DealerPeer::Options LocalGameServer::tableOptions(const Account& player, const DeskKind& desk, uint32_t seed)
{
    peer::DealerPeer::Options options;
    options.deskId = 1000 + desk.did;
    options.deskConfigId = desk.did;
    options.stake = desk.stake;
    options.fee = desk.fee;
    options.fourteen = desk.type == 2 || desk.type == 4;
    options.userId = player.uid;
    options.userSeat = 0;
    options.botIds.clear();
    for (int i = 1; i < desk.seats; ++i) {
        options.botIds.push_back(kFirstBotId + i - 1);
    }
    options.chips = player.chips;
    options.seed = seed;
    // A person plays here: the turn times of a real table.
    options.turnMillis = 20000;
    options.fantasyTurnMillis = 40000;
    options.prepareMillis = 4000;
    // The scripted seats plan from their grouped boards alone: quick, and seldom fouled.
    options.planShuffles = 0;
    return options;
}

unsigned short LocalGameServer::open(const Account& player, const DeskKind& desk)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = tables_.begin(); it != tables_.end(); ++it) {
        if ((*it)->uid != player.uid) {
            continue;
        }
        if ((*it)->did == desk.did) {
            return (*it)->dealer->port();
        }
        settle(**it);
        tables_.erase(it);
        break;
    }
    auto table = std::make_unique<Table>();
    table->uid = player.uid;
    table->did = desk.did;
    table->dealer = std::make_unique<peer::DealerPeer>(tableOptions(player, desk, nextSeed_++));
    peer::GameServerPeer& wire = table->dealer->wire();
    wire.setUnknownReply([](const peer::PeerFrame& frame) {
        std::fprintf(stderr, "local game server: request %d is not served here; answered with error %d\n",
                     frame.id, kUnknownRequest);
        return peer::ServerMessages::error(kUnknownRequest);
    });
    wire.setBadFrameReply(kMaxFrameLength, [](int32_t length) {
        std::fprintf(stderr, "local game server: a frame of length %d cannot be; the connection is closed\n",
                     length);
        return peer::ServerMessages::error(kBadFrame);
    });
    const unsigned short port = table->dealer->port();
    std::fprintf(stderr, "local game server: table %d for player %d on port %u\n", desk.did, player.uid, port);
    tables_.push_back(std::move(table));
    return port;
}

void LocalGameServer::drive()
{
    while (!stopping_) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& table : tables_) {
                step(*table);
            }
            // A table the player left goes; its finished hands are settled by now.
            tables_.erase(std::remove_if(tables_.begin(), tables_.end(),
                                         [](const std::unique_ptr<Table>& table) { return table->dealer->userLeft(); }),
                          tables_.end());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& table : tables_) {
        settle(*table);
    }
}

void LocalGameServer::step(Table& table)
{
    settle(table);
    const std::vector<std::string> problems = table.dealer->problems();
    for (size_t i = table.problemsLogged; i < problems.size(); ++i) {
        std::fprintf(stderr, "local game server: player %d: %s\n", table.uid, problems[i].c_str());
    }
    table.problemsLogged = problems.size();
    if (!table.dealer->handRunning() && table.dealer->userReady()) {
        table.dealer->startHand();
    }
}

// Each finished hand once: the player's chips and experience go to the store.
void LocalGameServer::settle(Table& table)
{
    const std::vector<peer::DealerPeer::HandRecord> hands = table.dealer->hands();
    for (; table.settled < hands.size(); ++table.settled) {
        const peer::DealerPeer::HandRecord& hand = hands[table.settled];
        for (size_t i = 0; i < hand.seats.size(); ++i) {
            if (hand.seats[i].uid != table.uid) {
                continue;
            }
            const int64_t change = hand.chipChanges[i];
            if (!store_.settleHand(table.uid, change, change > 0)) {
                std::fprintf(stderr, "local game server: hand %d of player %d not stored\n", hand.hand, table.uid);
            }
        }
    }
}

} // namespace localserver
