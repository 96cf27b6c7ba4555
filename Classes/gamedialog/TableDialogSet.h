/*
 * Puts the table's dialogs behind the TableDialogs interface, as a list in id order and as calls
 * that reach single dialogs through their own pointers.
 */
#pragma once

#include <vector>

#include "manager/TableDialogs.h"

// Names alone are enough for the pointers below; turning one into a BaseDialog* needs the full
// class, which the .cpp includes.
class AddFriendMessageDialog;
class ChatDialog;
class GameBackDialog;
class GameGiftDialog;
class MonthlyOfferDialog;
class NewPackDialog;
class PlayerDialog;
class PrivateInviteDialog;
class StoreDialog;

// The table's dialogs, made in id order.
class TableDialogSet : public TableDialogs {
public:
    TableDialogSet();

    const std::vector<BaseDialog*>& getDialogs() const override { return dialogs_; }
    void initStore() override;

    int getPlayerDialogPlayerId() const override;
    void setPlayerDialogInfo(const Player* player) override;
    void setPlayerDialogSendGiftNotEnable() override;
    void playerChange() override;
    void setGiftSelect(int row, int column) override;
    void changeSelectPlayer() override;

    void setInviteShowLeft(bool left) override;
    void changeStoreCoinNum() override;
    void addChatRecord() override;
    void setStandupEnable(bool enabled) override;
    void setLobbyEnable(bool enabled) override;
    void setAddFriendPlayerId(int playerId) override;

private:
    // Set by the constructor and not changed after; they point at the same objects as dialogs_,
    // and null means a dialog could not be created.
    PlayerDialog* player_;
    PrivateInviteDialog* invite_;
    GameBackDialog* back_;
    GameGiftDialog* gift_;
    ChatDialog* chat_;
    StoreDialog* store_;
    MonthlyOfferDialog* monthlyOffer_;
    NewPackDialog* newPack_;
    AddFriendMessageDialog* addFriend_;
    std::vector<BaseDialog*> dialogs_;
};
