#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "peer/GameServerPeer.h"

namespace localserver {

// What a private room's table is, as the lobby lists it.
struct PrivateRoom {
    int deskId = 0;
    int did = 0; // its kind of table
    int ownerUid = 0;
    int stake = 0;
    bool cipherNeeded = false;
    int players = 0;
    int seats = 0;
};

// The door of one private room: its creator's create request sets the password and sends the
// invitations; a join request must name the room and give its password.
// Threads: safe from any thread (the requests arrive on the connections' threads).
class RoomGate {
public:
    static constexpr int kCipherWrong = 1005;
    static constexpr int kDeskNotExist = 3005;
    static constexpr int kDeskFull = 3006;
    static constexpr size_t kCipherMaxBytes = 32;
    static constexpr size_t kMaxInvites = 50;

    // Each invited player, with the room and its password, once the room is made.
    using Invite = std::function<void(int fromUid, int toUid, const std::string& cipher)>;

    RoomGate(int deskId, int ownerUid, Invite invite);

    int deskId() const { return deskId_; }
    int ownerUid() const { return ownerUid_; }
    bool made() const;
    bool cipherNeeded() const;

    // A create (18009) or join (18013) request from the player: 0 lets it sit down, another value is
    // the error code it is refused with.
    int admit(int uid, const peer::PeerFrame& frame);

    // The room a join request names; -1 for a body that cannot be one.
    static int deskIdOf(const peer::PeerFrame& frame);

private:
    int create(int uid, const peer::PeerFrame& frame);
    int join(const peer::PeerFrame& frame) const;

    const int deskId_;
    const int ownerUid_;
    const Invite invite_;
    mutable std::mutex mutex_;
    bool made_ = false;
    std::string cipher_;
};

} // namespace localserver
