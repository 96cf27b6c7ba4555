#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/TableDialogEvents.h"

namespace engine {
class Node;
}
class BaseDialog;
class TableDialogs;

constexpr int GAME_DIALOG_PLAYER = 0;
constexpr int GAME_DIALOG_PRIVATE_INVITE = 1;
constexpr int GAME_DIALOG_BACK = 2;
constexpr int GAME_DIALOG_RESULT_DETAIL = 3;
constexpr int GAME_DIALOG_CARD_TYPE = 4;
constexpr int GAME_DIALOG_GIFT = 5;
constexpr int GAME_DIALOG_CHAT = 6;
constexpr int GAME_DIALOG_SETTING = 7;
constexpr int GAME_DIALOG_STORE = 8;
constexpr int GAME_DIALOG_MONTHLY_OFFER = 9;
constexpr int GAME_DIALOG_NEW_PACK = 10;
constexpr int GAME_DIALOG_ADD_FRIEND_MESSAGE = 11;

// The twelve dialogs over the table screen, reached by id, and which of them may be open together.
// The list holds plain pointers; the table layer owns the dialogs. The friend-request dialog (11)
// is never closed from here: it closes itself when answered.
class GameDialogManager : public TableDialogEvents {
public:
    using DialogsBuilder = std::function<std::unique_ptr<TableDialogs>()>;

    static GameDialogManager* getInstance();
    // How the table's dialogs are made; the app's start sets it. Without it there are none.
    static void setDialogsBuilder(DialogsBuilder builder);

    GameDialogManager(const GameDialogManager&) = delete;
    GameDialogManager& operator=(const GameDialogManager&) = delete;

    void initDialog(engine::Node* layer);
    // Table dialog id; hideOthers hides the other table dialogs (except 11) after showing it.
    void showDialog(int id, bool hideOthers);
    void hideDialog(int id);
    void hideAllDialog();
    // A top button of the table: closes that dialog when shown, else opens it alone.
    void showOrHide(int id);
    // A tap on a seat: a toggle for one player.
    void showPlayerDialog(int playerId);
    void hidePlayerDialog(int clientSeat);
    void showInviteDialog(bool left);
    bool haveDialogVisible() const;
    void showAddFriendMessage(int playerId);

    void refreshPlayerDialogInfo() override;
    void refreshPlayerDialogInfo(int playerId);
    void playerChange() override;
    void changeUserCoinNum() override;
    // The newest chat record goes to the chat dialog's history.
    void addChatRecord();
    // A gift picked in the gift list of the player or the gift dialog (rows of five).
    void setGiftSelect(int row, int column);
    // The receivers chosen on a gift page changed.
    void changeSelectPlayer();
    // The user may no longer send gifts: the player dialog drops its gift sending.
    void setSendGiftNotEnable();
    // The stand-up and lobby entries of the back menu.
    void setStandUpEnable(bool enabled);
    void setLobbyEnable(bool enabled);

    BaseDialog* getDialog(int id) const;
    void quit();

private:
    GameDialogManager();
    ~GameDialogManager();

    bool isShown(int id) const;
    void placePlayerDialog(int clientSeat);

    std::unique_ptr<TableDialogs> set_;
    std::vector<BaseDialog*> dialogs_;
};
