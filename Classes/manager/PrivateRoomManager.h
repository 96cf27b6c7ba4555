#pragma once

#include <string>
#include <vector>

#include "model/PrivateRoomEvents.h"

class BaseDialog;
class PrivateInviteData;
class PrivateRoomDialog;

// The lobby's controller of private rooms: starts creating a room or joining a friend's, turns every
// failure on those roads into the lobby's notice, shows the queued room invitations one at a time
// from the lobby's frame update and answers them, and forwards results to the private-room page. It
// holds no data: the rooms and the invitation queue are the lobby model's.
class PrivateRoomManager : public PrivateRoomEvents {
public:
    // The calls into the page and the invitation dialog, which only the screens' side can make;
    // registered at start.
    class DialogCalls {
    public:
        virtual void loadFriendDeskSuccess(PrivateRoomDialog& dialog) const = 0;
        virtual void loadFriendDeskFailed(PrivateRoomDialog& dialog) const = 0;
        virtual void refreshFriendDeskListView(PrivateRoomDialog& dialog, bool opened) const = 0;
        virtual void refreshFriendList(PrivateRoomDialog& dialog) const = 0;
        virtual void setAllFriendsSelectedBtn(PrivateRoomDialog& dialog, bool selected) const = 0;
        // False, and nothing set, when the lobby dialog is not the invitation dialog.
        virtual bool setInviteData(BaseDialog& dialog, PrivateInviteData* invite) const = 0;

    protected:
        ~DialogCalls() = default;
    };

    static PrivateRoomManager* getInstance();

    void setDialogCalls(const DialogCalls* calls) { calls_ = calls; }

    PrivateRoomManager(const PrivateRoomManager&) = delete;
    PrivateRoomManager& operator=(const PrivateRoomManager&) = delete;

    // The lobby's private-room page while the lobby's dialogs exist.
    void initPrivateRoomDialog(PrivateRoomDialog* dialog) { privateRoomDialog_ = dialog; }
    void quit() { privateRoomDialog_ = nullptr; }
    PrivateRoomDialog* getPrivateRoomDialog() const { return privateRoomDialog_; }

    // Forwards to the page; nothing while none is registered.
    void loadFriendDeskSuccess() override;
    void loadFriendDeskFailed() override;
    // A row opened (true) or closed (false) its password entry.
    void refreshFriendDeskListView(bool opened);
    void refreshFriendList() override;
    void setAllFriendsSelectedBtn(bool selected);

    void createDesk(int deskConfigId, int stake, const std::string& cipher, const std::vector<int>& inviteIds);
    // Kinds in PrivateRoomEvents; any other kind comes without a notice.
    void createDeskFailed(int kind) override;

    void joinPrivateDesk(const std::string& host, int port, int deskConfigId, int deskId, const std::string& cipher,
                         int stake);
    // Kinds in PrivateRoomEvents; a table that is gone reloads the friends' tables, any other kind
    // comes without a notice.
    void joinPrivateDeskFailed(int kind) override;

    // Every lobby frame: hands the oldest queued invitation to the invitation dialog while that
    // dialog and the join overlay are hidden.
    void checkPrivateInvite();
    // Joins the oldest invitation's room with its own password and drops it, whatever the join did.
    void acceptInvite();
    void refuseInvite();

private:
    PrivateRoomManager();
    ~PrivateRoomManager() = default;

    static void dropJoin();
    // Logs when none is registered.
    const DialogCalls* calls() const;

    const DialogCalls* calls_ = nullptr;

    PrivateRoomDialog* privateRoomDialog_ = nullptr;
};
