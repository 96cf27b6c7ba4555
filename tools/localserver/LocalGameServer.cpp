/*
 * Runs the card tables of the local service: calls from the web side seat players and hand back
 * ports, while one driver thread steps all tables about every 20 ms, starting hands and settling
 * finished ones into the store. mutex_ guards the tables and their ids, sessionsMutex_ the
 * sessions, listenerMutex_ the listeners. The driver takes listenerMutex_ while holding mutex_, so
 * nothing may take them the other way round. A client connects to the port it was given and is let
 * in only when its first request carries the session remembered for that player.
 */
#include "LocalGameServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "LocalStore.h"
#include "SocketClient/mina/core/MinaTime.h"
#include "peer/ServerMessages.h"
#include "peer/WireBytes.h"

namespace localserver {

namespace {

constexpr int kFirstBotId = 2001;

// Every connection the server opens: the seats' and the door's.
void configureWire(peer::GameServerPeer& wire)
{
    wire.setUnknownReply([](const peer::PeerFrame& frame) {
        std::fprintf(stderr, "local game server: request %d is not served here; answered with error %d\n", frame.id,
                     LocalGameServer::kUnknownRequest);
        return peer::ServerMessages::error(LocalGameServer::kUnknownRequest);
    });
    wire.setBadFrameReply(LocalGameServer::kMaxFrameLength, [](int32_t length) {
        std::fprintf(stderr, "local game server: a frame of length %d cannot be; the connection is closed\n", length);
        return peer::ServerMessages::error(LocalGameServer::kBadFrame);
    });
    wire.setKeepFrames(false);
    wire.setWriteLimits(LocalGameServer::kMaxQueued, LocalGameServer::kWriteTimeout);
}

} // namespace

// The driver thread starts in the initializer list, before the body runs; driver_ is declared
// last, so every member it uses is already built.
LocalGameServer::LocalGameServer(LocalStore& store)
    : store_(store), nextSeed_(std::random_device{}()), driver_([this] { drive(); })
{
    openDoor();
}

LocalGameServer::~LocalGameServer()
{
    // The driver sees the flag at its next round, settles every table once more and ends. The
    // members it uses must outlive it, hence the join here.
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
    // Seat 0 is the player's, so three seats give the scripted ids 2001 and 2002, two seats only
    // 2001.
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

void LocalGameServer::remember(int uid, const std::string& sessionId)
{
    std::lock_guard<std::mutex> lock(sessionsMutex_);
    // The newest session replaces the older one, so a later connection that still carries the old
    // one is refused.
    sessions_[uid] = sessionId;
}

unsigned short LocalGameServer::open(const Account& player, const DeskKind& desk, const std::string& sessionId)
{
    // Stored before the port is returned, since the client may connect at once and proves looks
    // the session up then.
    remember(player.uid, sessionId);
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& table : tables_) {
        if (!table->dealer->hasPlayer(player.uid)) {
            continue;
        }
        // Seated at this kind already: adding the player again gives the port to return. At any
        // other kind it is taken out, and the search goes on.
        if (table->did == desk.did) {
            return table->dealer->addPlayer(player.uid, player.chips);
        }
        table->dealer->removePlayer(player.uid);
    }
    for (auto& table : tables_) {
        if (table->did != desk.did) {
            continue;
        }
        // Port 0 means no seat here, and the next table of the kind is tried.
        if (const unsigned short port = table->dealer->addPlayer(player.uid, player.chips)) {
            std::fprintf(stderr, "local game server: player %d joins a table %d on port %u\n", player.uid, desk.did,
                         port);
            return port;
        }
    }
    peer::DealerPeer::Options options = tableOptions(player, desk, nextSeed_++);
    options.configureWire = [this](peer::GameServerPeer& wire, int uid) { configureSeat(wire, uid); };
    auto table = std::make_unique<Table>();
    table->did = desk.did;
    table->dealer = std::make_unique<peer::DealerPeer>(options);
    const unsigned short port = table->dealer->port();
    std::fprintf(stderr, "local game server: table %d for player %d on port %u\n", desk.did, player.uid, port);
    tables_.push_back(std::move(table));
    return port;
}

void LocalGameServer::configureSeat(peer::GameServerPeer& wire, int uid)
{
    configureWire(wire);
    wire.setAdmission([this, uid](const peer::PeerFrame& first) { return proves(uid, first); },
                      peer::ServerMessages::error(kSeatRefused));
}

// The first request's header: the player's id, then its session id.
bool LocalGameServer::proves(int uid, const peer::PeerFrame& first)
{
    const std::vector<uint8_t>& body = first.body;
    // Four bytes of id, then the session up to a zero byte: session abc needs at least 8 bytes of
    // body. Without the zero byte, or with 4 bytes or fewer, end stays at the body's end and the
    // request proves nothing.
    const auto end = body.size() > 4 ? std::find(body.begin() + 4, body.end(), uint8_t{0}) : body.end();
    bool proven = false;
    if (first.id != 11000 && end != body.end() && peer::WireBytes::readInt32(body.data()) == uid) {
        const std::string session(body.begin() + 4, end);
        std::lock_guard<std::mutex> lock(sessionsMutex_);
        const auto known = sessions_.find(uid);
        proven = known != sessions_.end() && !session.empty() && known->second == session;
    }
    if (!proven) {
        std::fprintf(stderr, "local game server: a connection to player %d's seat without the player's session; "
                             "refused with error %d\n",
                     uid, kSeatRefused);
    }
    return proven;
}

void LocalGameServer::drive()
{
    while (!stopping_) {
        {
            // Held for the whole round, so the web side's calls wait until every table is stepped;
            // the sleep below is outside it to let them in.
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& table : tables_) {
                step(*table);
            }
            // A table everybody left goes, its finished hands settled.
            tables_.erase(std::remove_if(tables_.begin(), tables_.end(),
                                         [this](const std::unique_ptr<Table>& table) {
                                             if (!table->dealer->empty()) {
                                                 return false;
                                             }
                                             // The hand records live in the dealer and go with the
                                             // table, so the last ones are stored before the
                                             // erase.
                                             settle(*table);
                                             return true;
                                         }),
                          tables_.end());
        }
        mina::sleepMillis(20);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Hands finished since the last round would otherwise be lost with the tables.
    for (auto& table : tables_) {
        settle(*table);
    }
}

void LocalGameServer::step(Table& table)
{
    // Comes before dropAbsent, so a player dropped in this round is still reported as seated for
    // the hand it just finished.
    settle(table);
    for (const std::string& problem : table.dealer->problemsFrom(table.problemsLogged)) {
        std::fprintf(stderr, "local game server: problem at table %d: %s\n", table.did, problem.c_str());
        ++table.problemsLogged;
    }
    // Alone at a table, a player is waited for as long as it likes.
    if (table.dealer->humanCount() > 1) {
        table.dealer->playOverdueTurns(kTurnGrace);
        table.dealer->dropAbsent(kAbsentGrace);
    }
    if (!table.dealer->handRunning() && table.dealer->humansReady()) {
        table.dealer->startHand();
    }
}

// Each finished hand once: the chips and experience of the players in it go to the store.
void LocalGameServer::settle(Table& table)
{
    for (const peer::DealerPeer::HandRecord& hand : table.dealer->handsFrom(table.settled)) {
        // Counted before the work, so a hand the store refuses is logged and not tried again;
        // settling it twice would move the chips twice for players already stored.
        ++table.settled;
        std::string players;
        for (size_t i = 0; i < hand.seats.size(); ++i) {
            if (!hand.seats[i].human) {
                continue;
            }
            const int uid = hand.seats[i].uid;
            players += (players.empty() ? "" : ", ") + std::to_string(uid);
            const int64_t change = hand.chipChanges[i];
            if (!store_.settleHand(uid, change, change > 0)) {
                std::fprintf(stderr, "local game server: hand %d of player %d not stored\n", hand.hand, uid);
            }
            std::lock_guard<std::mutex> listening(listenerMutex_);
            // Runs with mutex_ and listenerMutex_ both held: a listener that calls open,
            // openPrivate, privateRooms, joinPort or setListeners would wait for itself.
            if (handListener_) {
                handListener_(uid, hand, i, table.dealer->hasPlayer(uid));
            }
        }
        if (players.find(',') != std::string::npos) {
            std::fprintf(stderr, "local game server: hand %d at table %d played by %s\n", hand.hand, table.did,
                         players.c_str());
        }
    }
}

unsigned short LocalGameServer::openPrivate(const Account& player, const DeskKind& desk, int stake,
                                            const std::string& sessionId)
{
    remember(player.uid, sessionId);
    std::lock_guard<std::mutex> lock(mutex_);
    // Unlike open, this takes the player out of every table, even one of the same kind, since a
    // private room is always a new table.
    for (auto& table : tables_) {
        table->dealer->removePlayer(player.uid);
    }
    // Room ids count up from 5001 and are not used again while the server runs, so a late join by
    // an old id finds no other room.
    const int deskId = nextRoomId_++;
    PrivateRoom described;
    described.deskId = deskId;
    described.did = desk.did;
    described.ownerUid = player.uid;
    described.stake = stake;
    described.seats = desk.seats;
    // Runs on the creator's connection: it takes no lock of the tables.
    auto room = std::make_shared<RoomGate>(deskId, player.uid,
                                           [this, described](int from, int to, const std::string& cipher) mutable {
                                               // The lambda keeps its own copy of the description,
                                               // so it stays valid after openPrivate returns; only
                                               // cipherNeeded is set per invitation, from whether a
                                               // cipher came along.
                                               described.cipherNeeded = !cipher.empty();
                                               std::lock_guard<std::mutex> listening(listenerMutex_);
                                               if (inviteListener_) {
                                                   inviteListener_(from, to, described, cipher);
                                               }
                                           });
    peer::DealerPeer::Options options = tableOptions(player, desk, nextSeed_++);
    // Overrides the id that tables of one kind share and the kind's stake, both from tableOptions;
    // fee, seats and turn times stay the kind's.
    options.deskId = deskId;
    options.stake = stake;
    options.configureWire = [this](peer::GameServerPeer& wire, int uid) { configureSeat(wire, uid); };
    // The gate is shared between this callback and the table's entry, so it lives as long as
    // either needs it.
    options.admit = [room](int uid, const peer::PeerFrame& frame) { return room->admit(uid, frame); };
    auto table = std::make_unique<Table>();
    table->did = desk.did;
    table->room = room;
    table->seats = desk.seats;
    table->stake = stake;
    table->dealer = std::make_unique<peer::DealerPeer>(options);
    const unsigned short port = table->dealer->port();
    std::fprintf(stderr, "local game server: private room %d (table %d, stake %d) for player %d on port %u\n", deskId,
                 desk.did, stake, player.uid, port);
    tables_.push_back(std::move(table));
    return port;
}

std::vector<PrivateRoom> LocalGameServer::privateRooms()
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<PrivateRoom> rooms;
    for (const auto& table : tables_) {
        if (table->room && table->room->made()) {
            rooms.push_back(describe(*table));
        }
    }
    return rooms;
}

unsigned short LocalGameServer::joinPort(const Account& player, int deskId, const std::string& sessionId)
{
    remember(player.uid, sessionId);
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& table : tables_) {
        if (!table->room || table->room->deskId() != deskId || !table->room->made()) {
            continue;
        }
        // Room ids are unique, so after a full room (port 0) nothing else matches, and the player
        // is sent to the door for the refusal.
        if (const unsigned short port = table->dealer->addPlayer(player.uid, player.chips)) {
            return port;
        }
    }
    return door_.port();
}

void LocalGameServer::setListeners(HandListener hands, InviteListener invites)
{
    // Waits for a running listener to finish, which is why no old listener runs once this returns.
    std::lock_guard<std::mutex> listening(listenerMutex_);
    handListener_ = std::move(hands);
    inviteListener_ = std::move(invites);
}

// Under the lock.
PrivateRoom LocalGameServer::describe(const Table& table) const
{
    PrivateRoom room;
    room.deskId = table.room->deskId();
    room.did = table.did;
    room.ownerUid = table.room->ownerUid();
    room.stake = table.stake;
    room.cipherNeeded = table.room->cipherNeeded();
    // Counts people only; scripted seats do not show as taken.
    room.players = table.dealer->humanCount();
    room.seats = table.seats;
    return room;
}

void LocalGameServer::openDoor()
{
    door_.answerPing(0);
    door_.answerSync();
    door_.setReply(18013, [this](const peer::PeerFrame& frame) {
        const int deskId = RoomGate::deskIdOf(frame);
        bool exists = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (const auto& table : tables_) {
                // Looked up when the join arrives, not when joinPort answered: a room that went in
                // between is reported as gone, one still there as full.
                exists = exists || (table->room && table->room->deskId() == deskId && table->room->made());
            }
        }
        std::fprintf(stderr, "local game server: a join of room %d refused (%s)\n", deskId, exists ? "full" : "gone");
        return peer::ServerMessages::error(exists ? RoomGate::kDeskFull : RoomGate::kDeskNotExist);
    });
    configureWire(door_);
}

} // namespace localserver
