#pragma once

#include <atomic>
#include <functional>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RoomGate.h"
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

    // Private rooms: made by a player on a kind of table with its stake (the creator's port), listed,
    // and joined on a port of the joiner's own (the door's, which refuses it, when the room is full or
    // gone). Each connection proves itself with the session, as at open.
    unsigned short openPrivate(const Account& player, const DeskKind& desk, int stake, const std::string& sessionId);
    std::vector<PrivateRoom> privateRooms();
    unsigned short joinPort(const Account& player, int deskId, const std::string& sessionId);

    // Told of every finished hand of each player with a client seated at it (stillSeated false for one
    // who left during it), and of each invitation to a private room; empty ones stop the telling.
    // Called on the server's own threads, never after the call that empties them returns.
    using HandListener = std::function<void(int uid, const peer::DealerPeer::HandRecord& hand, size_t seat,
                                            bool stillSeated)>;
    using InviteListener = std::function<void(int fromUid, int toUid, const PrivateRoom& room, const std::string& cipher)>;
    void setListeners(HandListener hands, InviteListener invites);

    // The dealer's options for a player at a table of this kind.
    static peer::DealerPeer::Options tableOptions(const Account& player, const DeskKind& desk, uint32_t seed);

private:
    struct Table {
        int did = 0;
        std::unique_ptr<peer::DealerPeer> dealer;
        size_t settled = 0;
        size_t problemsLogged = 0;
        std::shared_ptr<RoomGate> room; // private rooms only
        int seats = 0;
        int stake = 0;
    };

    void remember(int uid, const std::string& sessionId);
    void configureSeat(peer::GameServerPeer& wire, int uid);
    bool proves(int uid, const peer::PeerFrame& first);
    void drive();
    void step(Table& table);
    void settle(Table& table);
    PrivateRoom describe(const Table& table) const;
    void openDoor();

    LocalStore& store_;
    // Taken alone: a connection's check asks it from the connection's thread.
    std::mutex sessionsMutex_;
    std::map<int, std::string> sessions_; // uid -> session id
    std::mutex mutex_;
    std::vector<std::unique_ptr<Table>> tables_;
    uint32_t nextSeed_ = 1;
    int nextRoomId_ = 5001;
    std::mutex listenerMutex_; // held while a listener runs
    HandListener handListener_;
    InviteListener inviteListener_;
    // Refuses the players sent to a room that is full or gone, with the code that says which.
    peer::GameServerPeer door_;
    std::atomic<bool> stopping_{false};
    std::thread driver_;
};

} // namespace localserver
