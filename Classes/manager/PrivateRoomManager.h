#pragma once

// The private-room controller, as far as the road to a private table needs it: a failed creation or
// join drops the game-server connection, hides the lobby's join-table overlay and queues the
// lobby's notice for the kind of failure.
class PrivateRoomManager {
public:
    static PrivateRoomManager* getInstance();

    PrivateRoomManager(const PrivateRoomManager&) = delete;
    PrivateRoomManager& operator=(const PrivateRoomManager&) = delete;

    // 0 the user still sits at a table, 1 not enough chips, any other kind without a notice.
    void createDeskFailed(int kind);
    // 0 the user still sits at a table, 1 wrong password, 2 not enough chips, 3 the table is gone
    // (the friends' tables are reloaded), any other kind without a notice.
    void joinPrivateDeskFailed(int kind);

private:
    PrivateRoomManager() = default;
    ~PrivateRoomManager() = default;

    static void dropJoin();
};
