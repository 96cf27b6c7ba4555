/*
 * Creates the table's twelve dialogs once and passes the table's calls on to the ones concerned.
 * The constructor fills both the named pointers and dialogs_, and the forwarding methods then work
 * from the named pointers alone. A null pointer turns such a call into nothing, so callers need
 * not ask whether a dialog exists. initStore is a separate step that gives the three shop dialogs
 * to the store manager.
 */
#include "gamedialog/TableDialogSet.h"

#include "gamedialog/AddFriendMessageDialog.h"
#include "gamedialog/CardTypeDialog.h"
#include "gamedialog/ChatDialog.h"
#include "gamedialog/GameBackDialog.h"
#include "gamedialog/GameGiftDialog.h"
#include "gamedialog/GameSettingDialog.h"
#include "gamedialog/PlayerDialog.h"
#include "gamedialog/PrivateInviteDialog.h"
#include "gamedialog/ResultDetailDialog.h"
#include "manager/StoreManager.h"
#include "store/MonthlyOfferDialog.h"
#include "store/NewPackDialog.h"
#include "store/StoreDialog.h"

TableDialogSet::TableDialogSet()
{
    player_ = PlayerDialog::create();
    invite_ = PrivateInviteDialog::create();
    back_ = GameBackDialog::create();
    ResultDetailDialog* resultDetail = ResultDetailDialog::create();
    CardTypeDialog* cardType = CardTypeDialog::create();
    gift_ = GameGiftDialog::create();
    chat_ = ChatDialog::create();
    GameSettingDialog* setting = GameSettingDialog::create();
    store_ = StoreDialog::create();
    monthlyOffer_ = MonthlyOfferDialog::create();
    newPack_ = NewPackDialog::create();
    addFriend_ = AddFriendMessageDialog::create();
    // The position in this list is the dialog's id: player_ is 0, back_ 2, store_ 8 and addFriend_
    // 11. A dialog that could not be created still takes its place as null, so the ids behind it
    // do not shift. The result detail, card type and setting dialogs have no member and are
    // reached through this list.
    dialogs_ = {player_, invite_, back_,   resultDetail,  cardType, gift_,
                chat_,   setting, store_,  monthlyOffer_, newPack_, addFriend_};
}

void TableDialogSet::initStore()
{
    StoreManager::getInstance()->initGameStoreDialog(store_, monthlyOffer_, newPack_);
}

int TableDialogSet::getPlayerDialogPlayerId() const
{
    // -1 answers for a missing dialog.
    return player_ != nullptr ? player_->getPlayerId() : -1;
}

void TableDialogSet::setPlayerDialogInfo(const Player* player)
{
    if (player_ != nullptr) {
        player_->setInfo(player);
    }
}

void TableDialogSet::setPlayerDialogSendGiftNotEnable()
{
    if (player_ != nullptr) {
        player_->setSendGiftNotEnable();
    }
}

void TableDialogSet::playerChange()
{
    // The player and gift dialogs are checked apart, so one still hears of the change when the
    // other is missing.
    if (player_ != nullptr) {
        player_->playerChange();
    }
    if (gift_ != nullptr) {
        gift_->playerChange();
    }
}

void TableDialogSet::setGiftSelect(int row, int column)
{
    if (player_ != nullptr) {
        player_->setGiftSelect(row, column);
    }
    if (gift_ != nullptr) {
        gift_->setGiftSelect(row, column);
    }
}

void TableDialogSet::changeSelectPlayer()
{
    if (player_ != nullptr) {
        player_->changeSelectPlayer();
    }
    if (gift_ != nullptr) {
        gift_->changeSelectPlayer();
    }
}

void TableDialogSet::setInviteShowLeft(bool left)
{
    if (invite_ != nullptr) {
        invite_->setShowLeft(left);
    }
}

void TableDialogSet::changeStoreCoinNum()
{
    if (store_ != nullptr) {
        store_->changeUserCoinNum();
    }
}

void TableDialogSet::addChatRecord()
{
    if (chat_ != nullptr) {
        chat_->addChatRecord();
    }
}

void TableDialogSet::setStandupEnable(bool enabled)
{
    if (back_ != nullptr) {
        back_->setStandupEnable(enabled);
    }
}

void TableDialogSet::setLobbyEnable(bool enabled)
{
    if (back_ != nullptr) {
        back_->setLobbyEnable(enabled);
    }
}

void TableDialogSet::setAddFriendPlayerId(int playerId)
{
    if (addFriend_ != nullptr) {
        addFriend_->setPlayerId(playerId);
    }
}
