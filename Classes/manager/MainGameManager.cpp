/*
 * Turns table events from the server into changes on the table screen, and controls entering and
 * leaving a table. A first snapshot enters the game and later ones redraw it; seat, deal and
 * submit events then read the player and desk models and pass the result to the table layer and
 * the seat, button and dialog managers. While a settlement plays, seat and ready changes are only
 * flagged, and accountFinish() or the next gameStart() catches up. Most handlers return early
 * without a table layer, so late events after quit() have no effect on the screen.
 */
#include "manager/MainGameManager.h"

#include <string>

#include "common/NotificationDialog.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/HallManager.h"
#include "manager/PlayerManager.h"
#include "manager/PokerTypeActManager.h"
#include "manager/PrivateRoomManager.h"
#include "manager/ScreenSwitch.h"
#include "manager/TableScreen.h"
#include "model/BlacklistModel.h"
#include "model/GameDeskModel.h"
#include "model/GameConnection.h"
#include "model/GameModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "resources/Messages.h"
#include "socket/ServerErrorCode.h"

namespace {

MainGameManager::ScreenBuilder& screenBuilder()
{
    static MainGameManager::ScreenBuilder builder;
    return builder;
}

// Formats an event as a call for the listener: the name sendGift with 0, 2 and 7 gives
// "sendGift(0, 2, 7)". The separator starts empty so that no comma comes before the first
// argument.
std::string call(const char* name, std::initializer_list<long long> args) {
    std::string text = std::string(name) + "(";
    const char* separator = "";
    for (long long arg : args) {
        text += separator + std::to_string(arg);
        separator = ", ";
    }
    return text + ")";
}

// Another player's placed cards land before the next deal is shown.
constexpr float kDealAfterOtherSubmitDelay = 1.1f;

// True while a settlement is being played; the handlers below use it to decide whether a change is
// shown now or flagged for later.
bool accounting() { return GameAccountManager::getInstance()->getAccounting(); }

} // namespace

MainGameManager* MainGameManager::getInstance() {
    static MainGameManager instance;
    return &instance;
}

// Table events can reach this controller only after the singleton has been built, since
// registration happens here.
MainGameManager::MainGameManager() {
    TableEvents::set(this);
}

void MainGameManager::report(const std::string& text) const {
    // The listener is optional; without one the text is dropped and the handlers work the same.
    if (listener_) {
        listener_(text);
    }
}

// The answer says whether the server still has the user at a desk. If it does, nothing changes. If
// not, a running game is left; outside a game a kept-alive connection means a join is under way,
// and it is either given up or sent on.
void MainGameManager::pingResponsed(bool inDesk)
{
    report(call("pingResponsed", {inDesk ? 1 : 0}));
    if (inDesk) {
        return;
    }
    if (inGame_) {
        // Asked before leaving: leaving clears the players.
        const Player* user = PlayerModel::getInstance()->getUser();
        // A client seat of -1 means the user was only watching, and a watcher is returned to the
        // lobby without the offline notice.
        const bool hadSeat = user != nullptr && user->getClientSeat() != -1;
        exitMainGame();
        if (hadSeat) {
            HallManager::getInstance()->addNotification(NOTICE_QUIT_DESK_OFFLINE);
        }
        return;
    }
    if (!GameConnection::get()->needKeepAlive()) {
        return;
    }
    GameModel* game = GameModel::getInstance();
    if (game->getIsBackToDesk()) {
        // The unfinished hand the user asked to return to is gone.
        HallManager::getInstance()->showPlayNowLoading(false);
        HallManager::getInstance()->addNotification(NOTICE_NETWORK_ERROR);
        GameConnection::get()->reset();
    } else {
        // An ordinary join sends its request only now, after the server has said that the user
        // sits at no other desk.
        game->addJoinDeskRequest();
    }
}

void MainGameManager::snapshotResponsed()
{
    report(call("snapshotResponsed", {}));
    // In the short time when the game has been entered but the table layer is not made yet, a
    // snapshot does nothing here.
    if (inGame_ && gameLayer_ != nullptr) {
        gameLayer_->showSnapShotResult();
    } else if (!inGame_) {
        enterMainGame();
    }
}

void MainGameManager::enterMainGame()
{
    // Set before anything else, so a second snapshot arriving during the switch does not enter the
    // game again.
    inGame_ = true;
    BlacklistModel::getInstance()->readChatBlocksFromLocal();
    // The lobby layer, its dialogs and the name prompt flag are forgotten before the table screen
    // starts.
    HallManager::getInstance()->quit();
    ScreenSwitch::startGame();
    if (User* user = UserModel::getInstance()->getUser()) {
        // Remembers the chips the user brought to the table; without a user the earlier value
        // stays.
        enterGameCoin_ = user->getCoin();
    }
}

void MainGameManager::newPlayer(int playerId)
{
    report(call("newPlayer", {playerId}));
    if (takeSeatChange()) {
        showNewPlayer(playerId);
    }
}

void MainGameManager::playerSitDown(int playerId)
{
    report(call("playerSitDown", {playerId}));
    if (takeSeatChange()) {
        showNewPlayer(playerId);
    }
}

// The open dialogs hear of every seat change at once; the seats wait while a settlement plays.
bool MainGameManager::takeSeatChange()
{
    if (gameLayer_ == nullptr) {
        return false;
    }
    GameDialogManager::getInstance()->playerChange();
    // Only the fact of a change is kept, not which player it was: accountFinish() or gameStart()
    // later refreshes all seats from the player model, so several changes need one flag.
    if (accounting()) {
        playerChange_ = true;
        return false;
    }
    return true;
}

// Expects takeSeatChange() to have returned true, which means that a table layer exists and no
// settlement is playing.
void MainGameManager::showNewPlayer(int playerId)
{
    PlayerManager* seats = PlayerManager::getInstance();
    seats->showPlayer(playerId);
    seats->refreshSitDownBtns();
    seats->refreshInviteBtns();
    PlayerModel* players = PlayerModel::getInstance();
    if (GameDeskModel::getInstance()->getDeskState() == DESK_STATE_IDLE) {
        const int seated = players->getPlayerNumInDesk();
        // The second arrival makes a hand possible, so everyone who is not ready gets a countdown,
        // the player already waiting included. A third arrival starts only its own, because the
        // other two had theirs when the second sat down. One player alone gets none.
        if (seated == 2) {
            for (int seat = 0; seat < 3; ++seat) {
                const Player* player = players->getPlayerByClientSeat(seat);
                if (player != nullptr && player->getState() != PLAYER_STATE_READY) {
                    seats->startNextCountdown(player->getPlayerID());
                }
            }
        } else if (seated == 3) {
            const Player* player = players->getPlayer(playerId);
            if (player != nullptr && player->getState() == PLAYER_STATE_SEATED) {
                seats->startNextCountdown(playerId);
            }
        }
    }
    // The seat is now on screen, so accountFinish() must not treat this player as new and reset
    // the seat.
    if (Player* player = players->getPlayer(playerId)) {
        player->setIsNewPlayer(false);
    }
}

void MainGameManager::playerReady(int playerId)
{
    report(call("playerReady", {playerId}));
    if (gameLayer_ == nullptr) {
        return;
    }
    if (accounting()) {
        // The ready mark waits for accountFinish(), which refreshes the state of all players in
        // one go.
        playerStateChange_ = true;
        return;
    }
    PlayerManager::getInstance()->setReady(playerId);
}

// Takes a client seat, the position on this screen, while playerQuitResponsed() takes the server's
// seat number and converts it.
void MainGameManager::playerStandUp(int clientSeat)
{
    report(call("playerStandUp", {clientSeat}));
    if (!takeSeatChange()) {
        return;
    }
    PlayerManager::getInstance()->hidePlayer(clientSeat);
    gameLayer_->resetPlayer(clientSeat);
    PlayerManager::getInstance()->refreshSitDownBtns();
    PlayerManager::getInstance()->refreshInviteBtns();
}

void MainGameManager::userStandUp(int reason)
{
    report(call("userStandUp", {reason}));
    if (gameLayer_ == nullptr) {
        return;
    }
    // Stored first because the notice may have to wait: during a settlement, accountFinish() or
    // gameStart() shows it through dealUserStandByReason().
    userStandByReason_ = reason;
    gameLayer_->setStandUpEnable();
    if (accounting()) {
        playerChange_ = true;
    } else {
        // The user's own place on screen is client seat 2. This call reports as well, so a
        // listener sees both userStandUp and playerStandUp(2).
        playerStandUp(2);
        dealUserStandByReason();
    }
    gameLayer_->setChatGiftEnable();
}

void MainGameManager::dealUserStandByReason()
{
    if (gameLayer_ == nullptr) {
        return;
    }
    // Reason 1 shows the loser notice, 2 and 3 show the offline notice, and any other value shows
    // nothing.
    if (userStandByReason_ == 1) {
        gameLayer_->showNotification(NOTICE_QUIT_DESK_LOOSER);
    } else if (userStandByReason_ == 2 || userStandByReason_ == 3) {
        gameLayer_->showNotification(NOTICE_QUIT_DESK_OFFLINE);
    }
    // Reset to -1 so that the same stand-up is not announced again after the next settlement or
    // deal.
    userStandByReason_ = -1;
}

void MainGameManager::playerQuitResponsed(int seat)
{
    report(call("playerQuitResponsed", {seat}));
    if (!takeSeatChange()) {
        return;
    }
    const int clientSeat = PlayerModel::getInstance()->getClientSeat(seat);
    // The table has three client seats, 0 to 2. A result outside that range has no place on
    // screen, so nothing is hidden.
    if (clientSeat >= 0 && clientSeat <= 2) {
        PlayerManager::getInstance()->hidePlayer(clientSeat);
        PlayerManager::getInstance()->refreshSitDownBtns();
        PlayerManager::getInstance()->refreshInviteBtns();
        gameLayer_->resetPlayer(clientSeat);
    }
}

void MainGameManager::userQuitResponsed(int reason)
{
    report(call("userQuitResponsed", {reason}));
    if (gameLayer_ == nullptr) {
        return;
    }
    // The table is left first, and the notice goes to the lobby's queue because the table layer no
    // longer exists to show it.
    exitMainGame();
    if (reason == 1 || reason == 2) {
        HallManager::getInstance()->addNotification(NOTICE_QUIT_DESK_OFFLINE);
    }
}

void MainGameManager::playerTakeOver(int playerId)
{
    report(call("playerTakeOver", {playerId}));
    if (gameLayer_ == nullptr) {
        return;
    }
    const User* user = UserModel::getInstance()->getUser();
    // If the seat taken over is the user's own, this client leaves the table; for anyone else the
    // seat is only marked until playerReconnect() removes the mark.
    if (user != nullptr && user->getUserID() == playerId) {
        exitMainGame();
    } else {
        PlayerManager::getInstance()->setTakeOver(playerId);
    }
}

void MainGameManager::playerReconnect(int playerId)
{
    report(call("playerReconnect", {playerId}));
    if (gameLayer_ != nullptr) {
        PlayerManager::getInstance()->cancelTakeOver(playerId);
    }
}

void MainGameManager::addFriend(int playerId)
{
    report(call("addFriend", {playerId}));
    if (gameLayer_ == nullptr) {
        return;
    }
    GameDialogManager::getInstance()->showAddFriendMessage(playerId);
}

void MainGameManager::sendGift(int sendSeat, int toSeat, int giftId)
{
    report(call("sendGift", {sendSeat, toSeat, giftId}));
    if (gameLayer_ == nullptr) {
        return;
    }
    // Coins are refreshed even when the gift itself cannot be shown because the receiver's seat is
    // already empty.
    PlayerManager::getInstance()->refreshPlayerCoinNum();
    const int fromClientSeat = PlayerModel::getInstance()->getClientSeat(sendSeat);
    const int toClientSeat = PlayerModel::getInstance()->getClientSeat(toSeat);
    if (PlayerModel::getInstance()->getPlayerByClientSeat(toClientSeat) != nullptr) {
        PlayerManager::getInstance()->sendGift(gameLayer_, fromClientSeat, toClientSeat, giftId);
    }
}

void MainGameManager::changeUserCoinNum()
{
    if (gameLayer_ == nullptr) {
        return;
    }
    PlayerManager::getInstance()->refreshUserCoinNum();
    PlayerManager::getInstance()->refreshSitDownBtns();
    if (const User* user = UserModel::getInstance()->getUser()) {
        GameDialogManager::getInstance()->refreshPlayerDialogInfo(user->getUserID());
    }
    GameDialogManager::getInstance()->changeUserCoinNum();
}

// A new hand may start while the last settlement still plays. The settlement is then cut short and
// the seat changes it held back are applied before the table is reset, so the deal starts from the
// current players.
void MainGameManager::gameStart()
{
    report(call("gameStart", {}));
    if (gameLayer_ == nullptr) {
        return;
    }
    // No cards have been placed in this hand yet, so its first deal is shown without the delay.
    hasSubmitPoker_ = 0;
    if (accounting()) {
        GameAccountManager::getInstance()->stopAccount();
    }
    PlayerManager* seats = PlayerManager::getInstance();
    if (playerChange_) {
        seats->refreshPlayers();
        playerChange_ = false;
        seats->refreshSitDownBtns();
        seats->refreshInviteBtns();
        dealUserStandByReason();
        // The full refresh has just shown all seats, so nobody counts as new any more.
        for (Player* player : PlayerModel::getInstance()->getPlayers()) {
            player->setIsNewPlayer(false);
        }
    }
    gameLayer_->setStandUpEnable();
    seats->closeNextCountdown();
    // Ready marks held back during the settlement belong to the time between hands, so they are
    // dropped now that the hand has begun.
    playerStateChange_ = false;
    seats->refreshPlayerCoinNum();
    gameLayer_->resetAll();
    gameLayer_->showDealer();
    GameDeskModel* desk = GameDeskModel::getInstance();
    const Player* user = PlayerModel::getInstance()->getUser();
    // Someone who is not playing gets no cards of their own to set off the deal in rawCards(), so
    // the deal to the playing seats is shown here.
    if (desk->getGameType() == GAME_TYPE_FOURTEEN && (user == nullptr || !user->isPlaying())) {
        rawFantasyCards();
    }
}

void MainGameManager::rawCards(int playerId)
{
    report(call("rawCards", {playerId}));
    if (gameLayer_ == nullptr) {
        return;
    }
    Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr) {
        engine::Log::print("MainGameManager: cards dealt to player %d, who is not at the desk", playerId);
        return;
    }
    const int gameType = GameDeskModel::getInstance()->getGameType();
    if (gameType == GAME_TYPE_PINEAPPLE) {
        // The value 2 means another player was the last to submit. Their cards need 1.1 seconds to
        // land, so the next deal waits; after the user's own submit (1) or at the start of a hand
        // (0) it is shown at once.
        if (hasSubmitPoker_ != 2) {
            doRawVespraCards(playerId);
            return;
        }
        gameLayer_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kDealAfterOtherSubmitDelay),
             engine::CallFunc::create([this, playerId] { doRawVespraCards(playerId); })}));
    } else if (gameType == GAME_TYPE_FOURTEEN) {
        // The user's own cards set off the dealing picture for all playing seats together. The
        // events for other players only start their countdowns, so the deal is not shown once per
        // player.
        if (PlayerModel::getInstance()->isUser(player)) {
            gameLayer_->setSendPokerDataToUser(player->getPokerDealt());
            rawFantasyCards();
        }
        PlayerManager::getInstance()->startCountDown(playerId);
    }
}

// Also runs from a delayed action, so the layer and the player are both checked again although
// rawCards() has already done so.
void MainGameManager::doRawVespraCards(int playerId)
{
    if (gameLayer_ == nullptr) {
        return;
    }
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr) {
        engine::Log::print("MainGameManager: player %d left before the deal was shown", playerId);
        return;
    }
    if (PlayerModel::getInstance()->isUser(player)) {
        gameLayer_->sendPokerToUser(player->getPokerDealt());
    } else {
        // For other players only the number of cards is passed on. Zero means this deal brings the
        // player nothing, but the countdown still starts.
        const int count = getRawCardsNum(playerId);
        if (count > 0) {
            gameLayer_->sendPoker(player->getClientSeat(), count);
        }
    }
    PlayerManager::getInstance()->startCountDown(playerId);
}

int MainGameManager::getRawCardsNum(int playerId) const
{
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr) {
        return 0;
    }
    const GameDeskModel* desk = GameDeskModel::getInstance();
    const int deal = desk->getDeskState();
    // The desk state doubles as the deal number, and outside 1 to 5 no cards are being dealt.
    if (deal < 1 || deal > 5) {
        return 0;
    }
    if (desk->getGameType() == GAME_TYPE_PINEAPPLE && !player->getInFantasy()) {
        // An ordinary pineapple hand brings 5 cards in deal 1 and 3 in each of deals 2 to 5, which
        // is 5 + 4 * 3 = 17 in all.
        return deal == 1 ? 5 : 3;
    }
    if (desk->getGameType() == GAME_TYPE_PINEAPPLE || desk->getGameType() == GAME_TYPE_FOURTEEN) {
        // Fantasyland players and the fourteen-card game get everything in deal 1: 14 cards, then
        // 0 in the later deals.
        return deal == 1 ? 14 : 0;
    }
    return 0;
}

// Uses the table layer without a check, so callers must have made sure that it exists, as
// gameStart() and rawCards() do.
void MainGameManager::rawFantasyCards()
{
    PlayerModel* players = PlayerModel::getInstance();
    const int dealerSeat = players->getClientSeat(GameDeskModel::getInstance()->getDealerPos());
    // Dealing begins at the seat after the dealer and wraps around the three seats: dealer 0 gives
    // 4 % 3 = 1, and dealer 2 gives 6 % 3 = 0.
    const int firstSeat = (dealerSeat + 1 + 3) % 3;
    int counts[3] = {0, 0, 0};
    for (int seat = 0; seat < 3; ++seat) {
        const Player* player = players->getPlayerByClientSeat(seat);
        // Empty seats and players who sit out get 0 cards. With seats 0 and 2 playing, the counts
        // are 14, 0, 14.
        counts[seat] = player != nullptr && player->isPlaying() ? 14 : 0;
    }
    gameLayer_->sendFantasyPoker(counts[0], counts[1], counts[2], firstSeat);
}

void MainGameManager::userSubmitted()
{
    report(call("userSubmitted", {}));
    if (gameLayer_ == nullptr) {
        return;
    }
    // The value 1 lets rawCards() show the next deal without waiting, since the last cards placed
    // were the user's own.
    hasSubmitPoker_ = 1;
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    PlayerManager::getInstance()->stopCountDown(user->getPlayerID());
    // A Fantasyland hand has its own result display. An ordinary one also turns off the OK button.
    if (user->getInFantasy()) {
        gameLayer_->showUserSubmitFantasyResult();
    } else {
        GameButtonManager::getInstance()->setOkBtnEnable(false);
        gameLayer_->showUserSubmitResult();
    }
    PokerTypeActManager::getInstance()->checkSpacialType(user->getClientSeat());
}

void MainGameManager::playerSubmitted(int playerId)
{
    report(call("playerSubmitted", {playerId}));
    if (gameLayer_ == nullptr) {
        return;
    }
    // Set before the player is looked up, so the next pineapple deal is delayed even if the player
    // has already left.
    hasSubmitPoker_ = 2;
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr) {
        engine::Log::print("MainGameManager: submit of player %d, who is not at the desk", playerId);
        return;
    }
    PlayerManager::getInstance()->stopCountDown(playerId);
    gameLayer_->showSubmitResult(player->getClientSeat());
    PokerTypeActManager::getInstance()->checkSpacialType(player->getClientSeat());
}

// Only stops the countdown and shows that the player has submitted; playerFantasyCard() shows the
// result and checks the row types. The submit marker is left alone, so this event does not change
// the delay of the next deal.
void MainGameManager::playerFantasySubmitted(int playerId)
{
    report(call("playerFantasySubmitted", {playerId}));
    if (gameLayer_ == nullptr) {
        return;
    }
    PlayerManager::getInstance()->stopCountDown(playerId);
    gameLayer_->showSubmitFantasy(playerId);
}

void MainGameManager::playerFantasyCard(int playerId)
{
    report(call("playerFantasyCard", {playerId}));
    if (gameLayer_ == nullptr) {
        return;
    }
    gameLayer_->showSubmitFantasyResult(playerId);
    if (const Player* player = PlayerModel::getInstance()->getPlayer(playerId)) {
        PokerTypeActManager::getInstance()->checkSpacialType(player->getClientSeat());
    }
}

void MainGameManager::resultReceived()
{
    report(call("resultReceived", {}));
    if (gameLayer_ == nullptr) {
        return;
    }
    gameLayer_->setStandUpEnable();
    // The settlement display is handed to the account manager. From then on, seat and ready events
    // are held back for as long as it reports that it is accounting.
    GameAccountManager::getInstance()->showResult();
}

// Catches up after a settlement: coins first, then the seat changes held back, then the ready
// states, and last the countdowns, which need the refreshed seats.
void MainGameManager::accountFinish()
{
    if (gameLayer_ == nullptr) {
        return;
    }
    PlayerModel* players = PlayerModel::getInstance();
    PlayerManager* seats = PlayerManager::getInstance();
    seats->refreshPlayerCoinNum();
    if (playerChange_) {
        seats->refreshPlayers();
        playerChange_ = false;
        seats->refreshSitDownBtns();
        seats->refreshInviteBtns();
        for (int seat = 0; seat < 3; ++seat) {
            const Player* player = players->getPlayerByClientSeat(seat);
            // Only seats that are now empty or hold a newcomer are reset; the seats of players
            // from the finished hand are left as they are.
            if (player == nullptr || player->getIsNewPlayer()) {
                gameLayer_->resetPlayer(seat);
            }
        }
        // userStandUp() sets the change flag together with the reason during a settlement, so a
        // waiting notice is reached through this branch.
        dealUserStandByReason();
    }
    if (playerStateChange_) {
        seats->refreshPlayerState();
        playerStateChange_ = false;
    }
    const Player* user = players->getUser();
    if (user != nullptr && user->getState() == PLAYER_STATE_SEATED) {
        GameButtonManager::getInstance()->setAutoReadyBtnVisible(true);
    }
    // Every player who sits but is not ready gets a countdown to the next hand, the user included.
    for (const Player* player : players->getPlayers()) {
        if (player->getState() == PLAYER_STATE_SEATED) {
            seats->startNextCountdown(player->getPlayerID());
        }
    }
}

void MainGameManager::serverErrorResponed(int errorCode)
{
    report(call("serverErrorResponed", {errorCode}));
    engine::NotificationCenter* notifications = engine::NotificationCenter::getInstance();
    switch (errorCode) {
    case ServerErrorCode::NETWORK_ERROR:
        notifications->postNotification(Messages::NETWORK_ERROR);
        break;
    case ServerErrorCode::SESSION_INVALID:
        // The connection is reset before the message goes out, so whoever receives it already
        // finds the old session dropped. The server-invalid case below does the same.
        GameConnection::get()->reset();
        notifications->postNotification(Messages::SESSION_INVALID);
        break;
    case ServerErrorCode::SERVER_INVALID:
        GameConnection::get()->reset();
        notifications->postNotification(Messages::SERVER_INVALID);
        break;
    case ServerErrorCode::CIPHER_WRONG:
        // This error matters only to a private join; in other game modes it is ignored.
        if (GameModel::getInstance()->getCurGameModel() == GAME_MODE_JOIN_PRIVATE) {
            PrivateRoomManager::getInstance()->joinPrivateDeskFailed(PrivateRoomManager::JOIN_FAILED_CIPHER);
        }
        break;
    case ServerErrorCode::RECHOOSE_GAME_SERVER:
        rechooseGameServer();
        break;
    case ServerErrorCode::DESK_NOT_EXIST:
        // If the missing desk is the one being played, the table is left first. A private join
        // that was waiting for the desk is then told that it is gone.
        if (inGame_) {
            exitMainGame();
        }
        if (GameModel::getInstance()->getCurGameModel() == GAME_MODE_JOIN_PRIVATE) {
            PrivateRoomManager::getInstance()->joinPrivateDeskFailed(PrivateRoomManager::JOIN_FAILED_DESK_GONE);
        }
        break;
    case ServerErrorCode::DESK_FULL:
        if (gameLayer_ != nullptr) {
            gameLayer_->showNotification(NOTICE_DESK_FULL);
        }
        break;
    case ServerErrorCode::MONEY_NOT_ENOUGH:
        notifications->postNotification(Messages::MONEY_ISNOT_ENOUGH);
        // Does nothing without a lobby screen; with one, it undoes the pending join and queues the
        // chips notice.
        HallManager::getInstance()->moneyNotEnouthEnterGame();
        break;
    default:
        break;
    }
}

// A public table asks the web service for a game server of the same table kind; a private table,
// which lives on one game server only, is left.
void MainGameManager::rechooseGameServer()
{
    if (!inGame_ || gameLayer_ == nullptr) {
        return;
    }
    const GameDeskModel* desk = GameDeskModel::getInstance();
    const int deskType = desk->getDeskType();
    if (deskType == DESK_TYPE_PINEAPPLE || deskType == DESK_TYPE_FOURTEEN) {
        GameModel::getInstance()->choseGameServer(desk->getDeskConfigId(), deskType);
    } else if (deskType == DESK_TYPE_PRIVATE_PINEAPPLE || deskType == DESK_TYPE_PRIVATE_FOURTEEN) {
        exitMainGame();
    }
}

// The table controller's side of the Fantasyland arrangement screen: the table's nodes (card flips,
// row effects) mute their sounds while it is up, and the table's switch button brings it back.
bool MainGameManager::isFantasyVisible()
{
    // Static, so table nodes can ask without holding the controller. With no table layer the
    // answer is false.
    const TableScreen* layer = getInstance()->gameLayer_;
    return layer != nullptr && layer->isFantasyVisible();
}

void MainGameManager::setFantasyVisible(bool show)
{
    report(std::string("setFantasyVisible(") + (show ? "1" : "0") + ")");
    if (gameLayer_ == nullptr) {
        return;
    }
    gameLayer_->setFantasyVisible(show);
}

// Making, leaving and forgetting the table screen.
void MainGameManager::setScreenBuilder(ScreenBuilder builder)
{
    screenBuilder() = std::move(builder);
}

MainGameLayer* MainGameManager::getGameLayer()
{
    if (gameLayer_ == nullptr) {
        // A missing builder or a failed build leaves no layer held, so the next call tries again.
        if (!screenBuilder()) {
            engine::Log::print("MainGameManager: no table screen builder is set; no table screen");
            return nullptr;
        }
        gameLayer_ = screenBuilder()();
        if (gameLayer_ != nullptr) {
            // This reference belongs to the controller until quit() releases it, so the layer
            // outlives its removal from the scene.
            gameLayer_->retain();
        }
    }
    return gameLayer_ != nullptr ? gameLayer_->asGameLayer() : nullptr;
}

// Forgets the table without switching screens. Actions stop and input is turned off before the
// layer is released, and the table's managers quit only afterwards. It also works when no table
// layer was ever made.
void MainGameManager::quit()
{
    inGame_ = false;
    GameConnection::get()->stopKeepAlive();
    if (gameLayer_ != nullptr) {
        gameLayer_->stopAllAct();
        gameLayer_->setEnableOperator(false);
        // Saved only if a table layer existed; the counterpart is the read in enterMainGame().
        BlacklistModel::getInstance()->saveChatBlocksToLocal();
        gameLayer_->release();
        gameLayer_ = nullptr;
    }
    PokerTypeActManager::getInstance()->quit();
    GameAccountManager::getInstance()->quit();
    PlayerManager::getInstance()->quit();
    GameButtonManager::getInstance()->quit();
    GameDialogManager::getInstance()->quit();
    // These flags describe one table. Left set, they would bring an old refresh, stand-up notice
    // or deal delay to the next one.
    playerChange_ = false;
    playerStateChange_ = false;
    userStandByReason_ = -1;
    hasSubmitPoker_ = 0;
}

void MainGameManager::reconnectFromUser()
{
    GameConnection* connection = GameConnection::get();
    // A live connection is left alone, so calling this more than once does no harm while
    // connected.
    if (!connection->isConnected()) {
        connection->reconnectFromUser();
    }
}

void MainGameManager::exitMainGame()
{
    // Several events can end the same game, and only the first gets past this check, so the lobby
    // is entered once.
    if (!inGame_) {
        return;
    }
    quit();
    // Set before the switch, so the lobby finds it on opening and reloads its after-table data.
    HallManager::getInstance()->setNeedLoadAfterDesk(true);
    // Cleared now rather than when the engine releases the old screen, so that a quick re-join
    // keeps the desk data its own snapshot writes.
    GameDeskModel::getInstance()->clearAllDeskData();
    ScreenSwitch::enterHall(SWITCH_TYPE_FROM_LEFT);
}

void MainGameManager::clientExitMainGame()
{
    // The request is made while the desk ID is still set. The client then leaves without waiting
    // for the reply; if that comes while no table layer exists, userQuitResponsed() returns early.
    GameDeskModel::addQuitDeskRequest();
    GameDeskModel::getInstance()->setDeskID(-1);
    exitMainGame();
}
