#include "manager/GameDialogManager.h"

#include "gamedialog/AddFriendMessageDialog.h"
#include "gamedialog/CardTypeDialog.h"
#include "gamedialog/ChatDialog.h"
#include "gamedialog/GameBackDialog.h"
#include "gamedialog/GameGiftDialog.h"
#include "gamedialog/GameSettingDialog.h"
#include "store/MonthlyOfferDialog.h"
#include "store/NewPackDialog.h"
#include "gamedialog/PlayerDialog.h"
#include "gamedialog/PrivateInviteDialog.h"
#include "gamedialog/ResultDetailDialog.h"
#include "store/StoreDialog.h"
#include "manager/StoreManager.h"
#include "model/PlayerModel.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kDialogCount = 12;
constexpr int kLowZOrder = 9;
constexpr int kHighZOrder = 14;

template <typename T>
T* dialogAs(const std::vector<BaseDialog*>& dialogs, int id)
{
    return id < static_cast<int>(dialogs.size()) ? static_cast<T*>(dialogs[id]) : nullptr;
}

} // namespace

GameDialogManager* GameDialogManager::getInstance()
{
    static GameDialogManager instance;
    return &instance;
}

GameDialogManager::GameDialogManager()
{
    TableDialogEvents::set(this);
}

void GameDialogManager::initDialog(engine::Node* layer)
{
    dialogs_.clear();
    dialogs_ = {PlayerDialog::create(),       PrivateInviteDialog::create(), GameBackDialog::create(),
                ResultDetailDialog::create(), CardTypeDialog::create(),      GameGiftDialog::create(),
                ChatDialog::create(),         GameSettingDialog::create(),   StoreDialog::create(),
                MonthlyOfferDialog::create(), NewPackDialog::create(),       AddFriendMessageDialog::create()};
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
    StoreManager::getInstance()->initGameStoreDialog(dialogAs<StoreDialog>(dialogs_, GAME_DIALOG_STORE),
                                                     dialogAs<MonthlyOfferDialog>(dialogs_, GAME_DIALOG_MONTHLY_OFFER),
                                                     dialogAs<NewPackDialog>(dialogs_, GAME_DIALOG_NEW_PACK));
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
    for (int other = 0; other < static_cast<int>(dialogs_.size()); ++other) {
        if (other != id && other != GAME_DIALOG_ADD_FRIEND_MESSAGE) {
            hideDialog(other);
        }
    }
}

void GameDialogManager::hideDialog(int id)
{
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

void GameDialogManager::showPlayerDialog(int playerId)
{
    auto* dialog = dialogAs<PlayerDialog>(dialogs_, GAME_DIALOG_PLAYER);
    if (dialog == nullptr) {
        return;
    }
    for (int id = 0; id < static_cast<int>(dialogs_.size()); ++id) {
        if (id != GAME_DIALOG_PLAYER && id != GAME_DIALOG_ADD_FRIEND_MESSAGE) {
            hideDialog(id);
        }
    }
    if (dialog->getIsShow() && dialog->getPlayerId() == playerId) {
        dialog->hide();
        return;
    }
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr || player->getClientSeat() == -1) {
        return;
    }
    dialog->setInfo(player);
    dialog->setTag(player->getClientSeat());
    placePlayerDialog(player->getClientSeat());
    dialog->show();
}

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
    auto* dialog = dialogAs<PrivateInviteDialog>(dialogs_, GAME_DIALOG_PRIVATE_INVITE);
    if (dialog == nullptr) {
        return;
    }
    if (dialog->isVisible()) {
        dialog->hide();
        return;
    }
    hideAllDialog();
    dialog->setShowLeft(left);
    if (left) {
        LayoutUtil::layoutParentLeftTop(dialog, 21, -164);
    } else {
        LayoutUtil::layoutParentRightTop(dialog, -21, -164);
    }
    dialog->show();
}

bool GameDialogManager::haveDialogVisible() const
{
    for (BaseDialog* dialog : dialogs_) {
        if (dialog->isVisible()) {
            return true;
        }
    }
    return false;
}

void GameDialogManager::showAddFriendMessage(int playerId)
{
    auto* dialog = dialogAs<AddFriendMessageDialog>(dialogs_, GAME_DIALOG_ADD_FRIEND_MESSAGE);
    if (dialog == nullptr) {
        return;
    }
    dialog->setPlayerId(playerId);
    dialog->show();
}

void GameDialogManager::refreshPlayerDialogInfo()
{
    auto* dialog = dialogAs<PlayerDialog>(dialogs_, GAME_DIALOG_PLAYER);
    if (dialog != nullptr && dialog->getIsShow()) {
        dialog->setInfo(PlayerModel::getInstance()->getPlayer(dialog->getPlayerId()));
    }
}

void GameDialogManager::refreshPlayerDialogInfo(int playerId)
{
    auto* dialog = dialogAs<PlayerDialog>(dialogs_, GAME_DIALOG_PLAYER);
    if (dialog != nullptr && dialog->getPlayerId() == playerId) {
        refreshPlayerDialogInfo();
    }
}

void GameDialogManager::playerChange()
{
    if (auto* dialog = dialogAs<PlayerDialog>(dialogs_, GAME_DIALOG_PLAYER)) {
        dialog->playerChange();
    }
    if (auto* dialog = dialogAs<GameGiftDialog>(dialogs_, GAME_DIALOG_GIFT)) {
        dialog->playerChange();
    }
}

void GameDialogManager::changeUserCoinNum()
{
    if (auto* dialog = dialogAs<StoreDialog>(dialogs_, GAME_DIALOG_STORE)) {
        dialog->changeUserCoinNum();
    }
}

void GameDialogManager::addChatRecord()
{
    if (auto* dialog = dialogAs<ChatDialog>(dialogs_, GAME_DIALOG_CHAT)) {
        dialog->addChatRecord();
    }
}

void GameDialogManager::setGiftSelect(int row, int column)
{
    if (auto* dialog = dialogAs<PlayerDialog>(dialogs_, GAME_DIALOG_PLAYER)) {
        dialog->setGiftSelect(row, column);
    }
    if (auto* dialog = dialogAs<GameGiftDialog>(dialogs_, GAME_DIALOG_GIFT)) {
        dialog->setGiftSelect(row, column);
    }
}

void GameDialogManager::changeSelectPlayer()
{
    if (auto* dialog = dialogAs<PlayerDialog>(dialogs_, GAME_DIALOG_PLAYER)) {
        dialog->changeSelectPlayer();
    }
    if (auto* dialog = dialogAs<GameGiftDialog>(dialogs_, GAME_DIALOG_GIFT)) {
        dialog->changeSelectPlayer();
    }
}

void GameDialogManager::setStandUpEnable(bool enabled)
{
    if (auto* dialog = dialogAs<GameBackDialog>(dialogs_, GAME_DIALOG_BACK)) {
        dialog->setStandupEnable(enabled);
    }
}

void GameDialogManager::setLobbyEnable(bool enabled)
{
    if (auto* dialog = dialogAs<GameBackDialog>(dialogs_, GAME_DIALOG_BACK)) {
        dialog->setLobbyEnable(enabled);
    }
}

void GameDialogManager::setSendGiftNotEnable()
{
    if (auto* dialog = dialogAs<PlayerDialog>(dialogs_, GAME_DIALOG_PLAYER)) {
        dialog->setSendGiftNotEnable();
    }
}

void GameDialogManager::quit()
{
    StoreManager::getInstance()->quitGame();
    dialogs_.clear();
}
