#pragma once

#include <vector>

class BaseDialog;
class Player;

// The twelve dialogs over the table screen and the calls that only their own classes take; the
// app's start registers how to make them. Plain pointers: the table layer owns the dialogs.
class TableDialogs {
public:
    virtual ~TableDialogs() = default;

    // By table dialog id.
    virtual const std::vector<BaseDialog*>& getDialogs() const = 0;
    // Hands the store dialogs to the store controller.
    virtual void initStore() = 0;

    virtual int getPlayerDialogPlayerId() const = 0;
    virtual void setPlayerDialogInfo(const Player* player) = 0;
    virtual void setPlayerDialogSendGiftNotEnable() = 0;
    // The player dialog's gift list, then the gift dialog.
    virtual void playerChange() = 0;
    virtual void setGiftSelect(int row, int column) = 0;
    virtual void changeSelectPlayer() = 0;

    virtual void setInviteShowLeft(bool left) = 0;
    virtual void changeStoreCoinNum() = 0;
    virtual void addChatRecord() = 0;
    virtual void setStandupEnable(bool enabled) = 0;
    virtual void setLobbyEnable(bool enabled) = 0;
    virtual void setAddFriendPlayerId(int playerId) = 0;
};
