#pragma once

// The private-room controller, as far as the game-server messages call it.
class PrivateRoomManager {
public:
    static PrivateRoomManager* getInstance();

    PrivateRoomManager(const PrivateRoomManager&) = delete;
    PrivateRoomManager& operator=(const PrivateRoomManager&) = delete;

    // A private-table entry failed: the game-server connection is reset. The lobby's notice for the
    // kind arrives with the lobby screen.
    void joinPrivateDeskFailed(int kind);

private:
    PrivateRoomManager() = default;
    ~PrivateRoomManager() = default;
};
