/*
 * Opens, places and closes the dialogs over the table, and decides which may stay open together.
 * initDialog() gets a set from the registered builder, keeps it in set_ and copies its pointers
 * into dialogs_, where a dialog's id is its index. dialogs_ is filled after set_ is made and both
 * are emptied together, so a dialog found through getDialog() means set_ is there too; the methods
 * rely on this without a second check. Model events come in through TableDialogEvents and are
 * passed on to set_. Before initDialog() and after quit() the show and hide calls find no dialog
 * and do nothing.
 */
#include "manager/GameDialogManager.h"

#include "common/BaseDialog.h"
#include "engine/Log.h"
#include "manager/StoreManager.h"
#include "manager/TableDialogs.h"
#include "model/PlayerModel.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kDialogCount = 12;
constexpr int kLowZOrder = 9;
constexpr int kHighZOrder = 14;

// The builder lives in a function-local static, made on first use, so it can be set without
// creating the manager.
GameDialogManager::DialogsBuilder& dialogsBuilder()
{
    static GameDialogManager::DialogsBuilder builder;
    return builder;
}

} // namespace

GameDialogManager* GameDialogManager::getInstance()
{
    static GameDialogManager instance;
    return &instance;
}

void GameDialogManager::setDialogsBuilder(DialogsBuilder builder)
{
    dialogsBuilder() = std::move(builder);
}

GameDialogManager::GameDialogManager()
{
    // Registration happens on the first getInstance() call; until then the models' dialog events
    // do not reach this object.
    TableDialogEvents::set(this);
}

// Defined here and not in the header, where TableDialogs is only declared: unique_ptr needs the
// complete type to delete it.
GameDialogManager::~GameDialogManager() = default;

void GameDialogManager::initDialog(engine::Node* layer)
{
    // The old pointers go before the set they came from, so a return below leaves both empty and
    // not one without the other.
    dialogs_.clear();
    set_.reset();
    if (!dialogsBuilder()) {
        engine::Log::print("GameDialogManager: no table dialogs builder is set; the table has no dialogs");
        return;
    }
    set_ = dialogsBuilder()();
    if (set_ == nullptr) {
        return;
    }
    dialogs_ = set_->getDialogs();
    // Indexes twelve entries without a bounds check, so the set must deliver at least kDialogCount
    // dialogs in id order. Ids 0 and 1 (player and invite) get z-order 9, ids 2 to 11 get 14 and
    // so draw above them.
    for (int id = 0; id < kDialogCount; ++id) {
        layer->addChild(dialogs_[id], id <= GAME_DIALOG_PRIVATE_INVITE ? kLowZOrder : kHighZOrder);
    }
    LayoutUtil::layoutParentLeftTop(dialogs_[GAME_DIALOG_BACK], 8, -76);
    LayoutUtil::layoutParentCenter(dialogs_[GAME_DIALOG_RESULT_DETAIL]);
    LayoutUtil::layoutParentBottom(dialogs_[GAME_DIALOG_CARD_TYPE]);
    LayoutUtil::layoutParentRightTop(dialogs_[GAME_DIALOG_GIFT], -117.5f, -76);
    LayoutUtil::layoutParentRightTop(dialogs_[GAME_DIALOG_CHAT], -51, -76);
    LayoutUtil::layoutParentRightTop(dialogs_[GAME_DIALOG_SETTING], -11, -76);
    LayoutUtil::layoutParentCenter(dialogs_[GAME_DIALOG_STORE]);
    LayoutUtil::layoutParentCenter(dialogs_[GAME_DIALOG_MONTHLY_OFFER]);
    LayoutUtil::layoutParentCenter(dialogs_[GAME_DIALOG_NEW_PACK]);
    LayoutUtil::layoutParentLeftBottom(dialogs_[GAME_DIALOG_ADD_FRIEND_MESSAGE], 19, 25);
    set_->initStore();
}

BaseDialog* GameDialogManager::getDialog(int id) const
{
    return id >= 0 && id < static_cast<int>(dialogs_.size()) ? dialogs_[id] : nullptr;
}

bool GameDialogManager::isShown(int id) const
{
    BaseDialog* dialog = getDialog(id);
    return dialog != nullptr && dialog->getIsShow();
}

void GameDialogManager::showDialog(int id, bool hideOthers)
{
    BaseDialog* dialog = getDialog(id);
    if (dialog == nullptr) {
        return;
    }
    dialog->show();
    if (!hideOthers) {
        return;
    }
    // The loop skips id itself, or it would close the dialog just opened.
    for (int other = 0; other < static_cast<int>(dialogs_.size()); ++other) {
        if (other != id && other != GAME_DIALOG_ADD_FRIEND_MESSAGE) {
            hideDialog(other);
        }
    }
}

void GameDialogManager::hideDialog(int id)
{
    // hide() is called just for a dialog that is showing, so callers may pass ids that are closed,
    // out of range or not yet made.
    if (isShown(id)) {
        getDialog(id)->hide();
    }
}

void GameDialogManager::hideAllDialog()
{
    for (int id = 0; id < static_cast<int>(dialogs_.size()); ++id) {
        if (id != GAME_DIALOG_ADD_FRIEND_MESSAGE) {
            hideDialog(id);
        }
    }
}

void GameDialogManager::showOrHide(int id)
{
    if (isShown(id)) {
        hideDialog(id);
    } else {
        showDialog(id, true);
    }
}

// Closes the other dialogs first, even when no player dialog opens in the end. A second tap on the
// same player closes the dialog; a tap on another player refills and moves the open one.
void GameDialogManager::showPlayerDialog(int playerId)
{
    BaseDialog* dialog = getDialog(GAME_DIALOG_PLAYER);
    if (dialog == nullptr) {
        return;
    }
    for (int id = 0; id < static_cast<int>(dialogs_.size()); ++id) {
        if (id != GAME_DIALOG_PLAYER && id != GAME_DIALOG_ADD_FRIEND_MESSAGE) {
            hideDialog(id);
        }
    }
    if (dialog->getIsShow() && set_->getPlayerDialogPlayerId() == playerId) {
        dialog->hide();
        return;
    }
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    // Client seat -1 has no place on the table. A player dialog already open for someone else
    // stays as it is.
    if (player == nullptr || player->getClientSeat() == -1) {
        return;
    }
    set_->setPlayerDialogInfo(player);
    // The tag remembers the seat the dialog was opened for; hidePlayerDialog() compares it, so
    // emptying seat 1 does not close a dialog opened for seat 0.
    dialog->setTag(player->getClientSeat());
    placePlayerDialog(player->getClientSeat());
    dialog->show();
}

// Seat 0 puts the dialog 116 in from the left edge, seat 1 mirrors it on the right, and other
// seats get it at the bottom, shifted 175 to the left.
void GameDialogManager::placePlayerDialog(int clientSeat)
{
    BaseDialog* dialog = dialogs_[GAME_DIALOG_PLAYER];
    if (clientSeat == 0) {
        LayoutUtil::layoutParentLeftTop(dialog, 116, -101);
    } else if (clientSeat == 1) {
        LayoutUtil::layoutParentRightTop(dialog, -116, -101);
    } else {
        LayoutUtil::layoutParentBottom(dialog, -175, 20);
    }
}

void GameDialogManager::hidePlayerDialog(int clientSeat)
{
    BaseDialog* dialog = getDialog(GAME_DIALOG_PLAYER);
    if (dialog != nullptr && dialog->getIsShow() && dialog->getTag() == clientSeat) {
        dialog->hide();
    }
}

void GameDialogManager::showInviteDialog(bool left)
{
    BaseDialog* dialog = getDialog(GAME_DIALOG_PRIVATE_INVITE);
    if (dialog == nullptr) {
        return;
    }
    // Tested before hideAllDialog(), which would close this dialog too, so that a second tap would
    // open it again instead of closing it. While it is open, a tap for either side closes it.
    if (dialog->isVisible()) {
        dialog->hide();
        return;
    }
    hideAllDialog();
    set_->setInviteShowLeft(left);
    if (left) {
        LayoutUtil::layoutParentLeftTop(dialog, 21, -164);
    } else {
        LayoutUtil::layoutParentRightTop(dialog, -21, -164);
    }
    dialog->show();
}

// Counts the friend-request dialog as well, so this can still be true right after hideAllDialog().
bool GameDialogManager::haveDialogVisible() const
{
    for (BaseDialog* dialog : dialogs_) {
        if (dialog->isVisible()) {
            return true;
        }
    }
    return false;
}

// Leaves the other dialogs open. The player id is stored before show(), so the dialog already
// knows whom it is about when it appears.
void GameDialogManager::showAddFriendMessage(int playerId)
{
    BaseDialog* dialog = getDialog(GAME_DIALOG_ADD_FRIEND_MESSAGE);
    if (dialog == nullptr) {
        return;
    }
    set_->setAddFriendPlayerId(playerId);
    dialog->show();
}

void GameDialogManager::refreshPlayerDialogInfo()
{
    BaseDialog* dialog = getDialog(GAME_DIALOG_PLAYER);
    if (dialog != nullptr && dialog->getIsShow()) {
        set_->setPlayerDialogInfo(PlayerModel::getInstance()->getPlayer(set_->getPlayerDialogPlayerId()));
    }
}

void GameDialogManager::refreshPlayerDialogInfo(int playerId)
{
    if (getDialog(GAME_DIALOG_PLAYER) != nullptr && set_->getPlayerDialogPlayerId() == playerId) {
        refreshPlayerDialogInfo();
    }
}

void GameDialogManager::playerChange()
{
    if (set_ != nullptr) {
        set_->playerChange();
    }
}

void GameDialogManager::changeUserCoinNum()
{
    if (set_ != nullptr) {
        set_->changeStoreCoinNum();
    }
}

void GameDialogManager::addChatRecord()
{
    if (set_ != nullptr) {
        set_->addChatRecord();
    }
}

void GameDialogManager::setGiftSelect(int row, int column)
{
    if (set_ != nullptr) {
        set_->setGiftSelect(row, column);
    }
}

void GameDialogManager::changeSelectPlayer()
{
    if (set_ != nullptr) {
        set_->changeSelectPlayer();
    }
}

void GameDialogManager::setStandUpEnable(bool enabled)
{
    if (set_ != nullptr) {
        set_->setStandupEnable(enabled);
    }
}

void GameDialogManager::setLobbyEnable(bool enabled)
{
    if (set_ != nullptr) {
        set_->setLobbyEnable(enabled);
    }
}

void GameDialogManager::setSendGiftNotEnable()
{
    if (set_ != nullptr) {
        set_->setPlayerDialogSendGiftNotEnable();
    }
}

void GameDialogManager::quit()
{
    // The store manager is told to quit while the dialogs are still listed here; the list and the
    // set are dropped afterwards.
    StoreManager::getInstance()->quitGame();
    dialogs_.clear();
    set_.reset();
}
