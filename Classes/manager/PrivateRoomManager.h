#pragma once

class PrivateRoomDialog;

// The private-room controller, as far as the road to a private table needs it: a failed creation or
// join drops the game-server connection, hides the lobby's join-table overlay and queues the
// lobby's notice for the kind of failure.
class PrivateRoomManager {
public:
    static PrivateRoomManager* getInstance();

    PrivateRoomManager(const PrivateRoomManager&) = delete;
    PrivateRoomManager& operator=(const PrivateRoomManager&) = delete;

    // Kinds of createDeskFailed; any other kind comes without a notice.
    static constexpr int CREATE_FAILED_IN_DESK = 0;
    static constexpr int CREATE_FAILED_MONEY = 1;
    static constexpr int CREATE_FAILED_OTHER = 2;
    void createDeskFailed(int kind);
    // Kinds of joinPrivateDeskFailed; a table that is gone reloads the friends' tables, any other
    // kind comes without a notice.
    static constexpr int JOIN_FAILED_IN_DESK = 0;
    static constexpr int JOIN_FAILED_CIPHER = 1;
    static constexpr int JOIN_FAILED_MONEY = 2;
    static constexpr int JOIN_FAILED_DESK_GONE = 3;
    static constexpr int JOIN_FAILED_OTHER = 4;
    void joinPrivateDeskFailed(int kind);
    // The lobby's private-room dialog while the lobby's dialogs exist.
    void initPrivateRoomDialog(PrivateRoomDialog* dialog) { privateRoomDialog_ = dialog; }
    void quit() { privateRoomDialog_ = nullptr; }
    PrivateRoomDialog* getPrivateRoomDialog() const { return privateRoomDialog_; }
    // Every lobby frame: the oldest queued room invitation, when one can be shown.
    void checkPrivateInvite();
    // The friend list changed: the room page's invite list follows it.
    void refreshFriendList();
    // Whether every row of an invite list is ticked, for the room page's select-all mark.
    void setAllFriendsSelectedBtn(bool selected);
    // The friends' tables were loaded, or loading them failed: the room page follows.
    void loadFriendDeskSuccess();
    void loadFriendDeskFailed();

private:
    PrivateRoomManager() = default;
    ~PrivateRoomManager() = default;

    static void dropJoin();

    PrivateRoomDialog* privateRoomDialog_ = nullptr;
};
