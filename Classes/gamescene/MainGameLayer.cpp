// The table screen's creation and its rebuild from the table models, as after a join or a reconnect:
// everything put where the hand has got to, without a flight, a flip or a sound of a deal.
#include "gamescene/MainGameLayer.h"

#include "engine/Sprite.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/DeskStakeNode.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/PlayerManager.h"
#include "manager/PokerTypeActManager.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"

namespace {

constexpr int kSeatCount = 3;
constexpr int kFantasyCards = 14;
constexpr int kFirstDealCards = 5;
constexpr int kLaterDealCards = 3;
constexpr int kFullDeck = 52;
// Longer than this in the background and a playing user is welcomed back.
constexpr int64_t kWelcomeBackMillis = 1500;

bool isClientSeat(int seat) { return seat >= 0 && seat < kSeatCount; }

// The player whose turn it is, when that player has a seat on the screen.
Player* playerToAct()
{
    PlayerModel* players = PlayerModel::getInstance();
    return players->getPlayerByClientSeat(players->getClientSeat(GameDeskModel::getInstance()->getCurrentPos()));
}

// The cards another seat holds face down during a deal of the hand.
int dealtCount(int deskState)
{
    if (deskState == 1) {
        return kFirstDealCards;
    }
    return deskState >= 2 && deskState <= 5 ? kLaterDealCards : 0;
}

} // namespace

MainGameLayer* MainGameLayer::create()
{
    auto* layer = new MainGameLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void MainGameLayer::showSnapShotResult()
{
    resetAll();
    // An arrangement left open from before a reconnect is opened again below only if still due.
    setFantasyVisible(false);
    setStake();
    PlayerManager* seats = PlayerManager::getInstance();
    seats->showPlayers();
    seats->hideAllChatNode();
    seats->refreshSitDownBtns();
    seats->refreshInviteBtns();
    showDealer();
    setPokerBottomFrame();
    showCurrentPoker();
    showPokerSend();
    showAbondonPoker();
    setLeftRealPokerNum();
    resetLeftSendPoker();
    PokerTypeActManager::getInstance()->setPokerTypeScore();
    GameButtonManager::getInstance()->setOkAndReadyBtn();
    showCountDown();
    setStandUpEnable();
    setChatGiftEnable();
    showWelcomeBack();
    const Player* user = PlayerModel::getInstance()->getUser();
    hasSubmit_ = user != nullptr && user->getHasSubmitted();
}

void MainGameLayer::setStake()
{
    deskStakeNode_->setStake(GameDeskModel::getInstance()->getStake());
    // The badge's width follows the stake text.
    layoutStake();
}

void MainGameLayer::setPokerBottomFrame()
{
    const bool fourteen = GameDeskModel::getInstance()->getGameType() == GAME_TYPE_FOURTEEN;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(seat);
        const bool fantasy = !fourteen && player != nullptr && player->getInFantasy();
        if (PokerSlotsNode* board = getPokerSlotsNode(seat)) {
            board->setFrame(fantasy);
        }
        GameAccountManager::getInstance()->showFantasyMark(seat, fantasy);
    }
}

void MainGameLayer::showCurrentPoker()
{
    const bool fourteen = GameDeskModel::getInstance()->getGameType() == GAME_TYPE_FOURTEEN;
    for (const Player* player : PlayerModel::getInstance()->getPlayers()) {
        const int seat = player->getClientSeat();
        if (!player->isPlaying() || !isClientSeat(seat)) {
            continue;
        }
        // A fourteen-card board stays hidden until its arrangement is revealed.
        if (fourteen && (!player->getHasSubmitted() || player->getPokerSubmitted().empty())) {
            continue;
        }
        std::vector<Poker> cards = player->getPokerCurrent();
        pokerSlotsNodes_[seat]->showPoker(cards, true, false, false);
    }
}

void MainGameLayer::showPokerSend()
{
    for (int seat = 0; seat < kSeatCount; ++seat) {
        hidePokerSend(seat);
    }
    GameDeskModel* desk = GameDeskModel::getInstance();
    if (desk->getDeskState() == DESK_STATE_IDLE) {
        return;
    }
    PlayerModel* players = PlayerModel::getInstance();
    const bool fourteen = desk->getGameType() == GAME_TYPE_FOURTEEN;
    if (!fourteen) {
        Player* acting = playerToAct();
        if (acting != nullptr && !acting->getInFantasy() && !acting->getHasSubmitted()) {
            if (players->isUser(acting)) {
                std::vector<Poker> dealt = acting->getPokerDealt();
                PokerUtil::createPoker(this, userPokers_, dealt, false, true, PokerNode::POKER_SCALE_B);
                showPokerSendUser(false);
            } else {
                showPokerSendPlayer(acting->getClientSeat(), dealtCount(desk->getDeskState()));
            }
        }
    }
    for (const Player* player : players->getPlayers()) {
        const int seat = player->getClientSeat();
        const bool arranging = fourteen ? player->isPlaying() : player->getInFantasy();
        if (!arranging || !isClientSeat(seat)) {
            continue;
        }
        if (!player->getHasSubmitted()) {
            showPokerSendPlayer(seat, kFantasyCards);
            if (players->isUser(player)) {
                fantasyLayer_->setFantasyData();
                enterFantasy();
            }
        } else if (player->getPokerSubmitted().empty()) {
            showHiddenBoard(seat);
        }
    }
}

void MainGameLayer::showPokerSendPlayer(int clientSeat, int count)
{
    if (!isClientSeat(clientSeat)) {
        return;
    }
    SendPokerBgNode* tray = sendPokerBgNodes_[clientSeat];
    const bool onTray = count == kLaterDealCards || count == kFirstDealCards;
    if (onTray) {
        tray->setPokerNum(count);
    }
    tray->setVisible(onTray);
    createSendPoker(clientSeat, count);
    const std::vector<engine::Sprite*>& sprites = pokerSends_[clientSeat];
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
        engine::Sprite* sprite = sprites[i];
        sprite->setScale(getSendPokerScale(clientSeat));
        sprite->setRotation(static_cast<int>(sprites.size()) == kFantasyCards ? static_cast<float>(random_.nextInt(360)) : 0);
        sprite->setPosition(getSendPokerPoint(clientSeat, i));
        sprite->setVisible(true);
    }
}

// A submitted arrangement that is not revealed yet: thirteen backs.
void MainGameLayer::showHiddenBoard(int clientSeat)
{
    std::vector<Poker> hidden;
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        hidden.emplace_back(0, 2, cell);
    }
    pokerSlotsNodes_[clientSeat]->showPoker(hidden, false, false, false);
}

void MainGameLayer::showAbondonPoker()
{
    abondonPokerNode_->showAbondonPoker();
}

void MainGameLayer::setLeftRealPokerNum()
{
    int seen = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(seat)) {
            seen += static_cast<int>(player->getPokerCurrent().size());
        }
        seen += static_cast<int>(pokerSends_[seat].size());
    }
    seen += static_cast<int>(userPokers_.size());
    leftRealPokerNum_ = kFullDeck - seen;
}

void MainGameLayer::showCountDown()
{
    PlayerModel* players = PlayerModel::getInstance();
    PlayerManager* seats = PlayerManager::getInstance();
    if (GameDeskModel::getInstance()->getDeskState() == DESK_STATE_IDLE) {
        // Alone at the table nobody waits for a next hand.
        if (players->getPlayerNumInDesk() < 2) {
            return;
        }
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Player* player = players->getPlayerByClientSeat(seat);
            if (player == nullptr) {
                continue;
            }
            if (player->getState() == PLAYER_STATE_READY) {
                seats->setReady(player->getPlayerID());
            } else if (player->getState() == PLAYER_STATE_SEATED) {
                seats->startNextCountdown(player->getPlayerID());
            }
        }
        return;
    }
    const Player* acting = playerToAct();
    if (acting != nullptr && acting->isPlaying()) {
        seats->startCountDown(acting->getPlayerID());
    }
    for (const Player* player : players->getPlayers()) {
        if (player->isPlaying() && player->getInFantasy() && !player->getHasSubmitted()) {
            seats->startCountDown(player->getPlayerID());
        }
    }
}

void MainGameLayer::showWelcomeBack()
{
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    const int64_t away = CurrentTimeMillis::get() - GameModel::getInstance()->getLastGamePauseTime();
    if (user->isPlaying() && away > kWelcomeBackMillis) {
        showNotification(NOTICE_WELCOME_BACK);
    }
    if (user->getClientSeat() == -1) {
        const bool full = PlayerModel::getInstance()->getPlayerNumInDesk() >= GameDeskModel::getInstance()->getSeat();
        showNotification(full ? NOTICE_DESK_FULL : NOTICE_QUIT_DESK_OFFLINE);
    }
}

void MainGameLayer::enterFantasy()
{
    PlayerManager::getInstance()->hideAllChatNode();
    fantasyLayer_->show();
    const Player* user = PlayerModel::getInstance()->getUser();
    GameButtonManager::getInstance()->setSwitchBtn(user != nullptr &&
                                                   PlayerModel::getInstance()->isWinFantasy(user->getPlayerID()));
}
