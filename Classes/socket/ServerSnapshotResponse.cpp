/*
 * Rebuilds the whole table from one message. The read step decodes the desk fields, the seated
 * players and the observers into members of this object, converting times from milliseconds to
 * seconds on the way. The main-thread step then copies them into the models: desk first, then
 * players, then hand types, and the game manager is told once all three are in place. Player
 * entries vary in length, so each branch of readPlayer must match the wire exactly or the entries
 * after it are misread.
 */
#include "socket/ServerSnapshotResponse.h"

#include "manager/MainGameManager.h"
#include "manager/PokerTypeActManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"
#include "socket/CardText.h"

namespace {

// uid, seat, chips, hands, wins, state, two flags.
constexpr int kPlayerEntryBytes = 27;

// Dividing by a double keeps the fraction: 1500 gives 1.5, where integer division would give 1.
float millisToSeconds(int millis) {
    return static_cast<float>(millis / 1000.0);
}

// Reads a one-byte-counted list of cards that carry their own cell; the 3 is the size of one card
// in bytes, against 2 for a bare card.
std::vector<Poker> placedCards(BodyReader& body) {
    std::vector<Poker> cards;
    const int count = body.count8(3);
    cards.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        cards.push_back(body.placedCard());
    }
    return cards;
}

// The cell of each card is given by the caller: its index, or -1. The index is set after the card's
// check, since a fourteen-card deal runs past the last board cell.
std::vector<Poker> bareCards(BodyReader& body, bool cellByIndex) {
    std::vector<Poker> cards;
    const int count = body.count8(2);
    cards.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Poker card = body.bareCard(-1);
        if (cellByIndex) {
            card.setPos(i);
        }
        cards.push_back(card);
    }
    return cards;
}

} // namespace

void ServerSnapshotResponse::read(int bodyLength, mina::IOBuffer* buffer) {
    // Both lists are appended to below, so they are emptied first in case the same object reads
    // twice.
    playersInDesk_.clear();
    observers_.clear();
    BodyReader body(buffer, bodyLength);
    deskId_ = body.int32();
    deskConfigId_ = body.int32();
    hand_ = body.int32();
    deskStage_ = body.int32();
    stake_ = body.int32();
    dealerPos_ = body.int8();
    currentPos_ = body.int8();
    shortPrepareTimeTotal_ = millisToSeconds(body.int32());
    prepareTimeTotal_ = millisToSeconds(body.int32());
    norActionTimeTotal_ = millisToSeconds(body.int32());
    fantasyActionTimeTotal_ = millisToSeconds(body.int32());
    startNextLeftTime_ = millisToSeconds(body.int32());
    // The 27 bytes are the part each entry has at least: 4 for uid, 1 for seat, 8 for chips, 4
    // each for hands, wins and state, and 2 flags. The entry of a playing player runs on past
    // that.
    playerCount_ = body.count8(kPlayerEntryBytes);
    const int userId = loggedInUserId();
    // The loop ends early once the reader has failed, so playersInDesk_ can hold fewer entries
    // than playerCount_ says.
    for (int i = 0; i < playerCount_ && body.ok(); ++i) {
        playersInDesk_.push_back(readPlayer(body, userId));
    }
    const int observerCount = body.count32(4);
    for (int i = 0; i < observerCount && body.ok(); ++i) {
        // An observer is just a uid on the wire; seat -1, no chips and the standing state are
        // filled in here.
        observers_.push_back(std::make_unique<Player>(body.int32(), -1, 0, PLAYER_STATE_STANDING));
    }
    finishRead(body);
}

// Decodes one seated player. The values go into locals first because C++ leaves the evaluation
// order of function arguments open, while these reads must follow the wire order.
std::unique_ptr<Player> ServerSnapshotResponse::readPlayer(BodyReader& body, int userId) {
    const int uid = body.int32();
    const int seat = body.seat();
    const int64_t coins = body.int64();
    const int deskHands = body.int32();
    const int deskWin = body.int32();
    const int state = body.int32();
    auto player = std::make_unique<Player>(uid, seat, coins, state);
    player->setDeskHands(deskHands);
    player->setDeskWin(deskWin);
    player->setInTakeOver(body.flag());
    player->setInFantasy(body.flag());
    // For a player who is not in the hand the entry ends here; reading on would eat into the next
    // entry.
    if (state != PLAYER_STATE_PLAYING) {
        return player;
    }
    const float submitLeftTime = millisToSeconds(body.int32());
    const bool hasSubmitted = body.flag();
    std::vector<Poker> current = placedCards(body);
    std::vector<Poker> submitted;
    std::vector<Poker> dealt;
    std::vector<Poker> abandoned;
    // Hidden cards are on the wire for the user's own entry alone: the submitted cards if the
    // round is already submitted, otherwise the dealt ones, and the abandoned cards in both cases.
    // For others these lists stay empty.
    if (uid == userId) {
        if (hasSubmitted) {
            submitted = placedCards(body);
        } else {
            // Dealt cards take their index as cell (the third card gets 2), while abandoned cards
            // keep -1.
            dealt = bareCards(body, true);
        }
        abandoned = bareCards(body, false);
    }
    player->setDataInGame(hasSubmitted, submitLeftTime, std::move(current), std::move(submitted), std::move(dealt),
                          std::move(abandoned));
    return player;
}

// There is no atTable() guard here, unlike in the messages about single players, since this
// message is what sets the table up.
void ServerSnapshotResponse::dealInGLThread() {
    setDeskData();
    initPlayers();
    setPokerTypeData();
    MainGameManager::getInstance()->snapshotResponsed();
}

void ServerSnapshotResponse::setDeskData() {
    GameDeskModel* desk = GameDeskModel::getInstance();
    desk->initBasicInfo(deskId_, deskConfigId_, stake_, deskStage_, shortPrepareTimeTotal_, prepareTimeTotal_,
                        norActionTimeTotal_, fantasyActionTimeTotal_);
    desk->initDeskViewInfo(hand_, stake_, dealerPos_, currentPos_);
    // The countdown runs just between hands and with at least two seated players; observers are
    // not part of playerCount_. In any other case the time left is reset to 0.
    if (deskStage_ == DESK_STATE_IDLE && playerCount_ > 1) {
        desk->startNextCountdown(startNextLeftTime_);
    } else {
        desk->setStartNextLeftTime(0);
    }
}

// Replaces the model's players completely. The model gets copies, so this message keeps its own
// objects for toString and the getters. User data and client seats are worked out after the whole
// list is in.
void ServerSnapshotResponse::initPlayers() {
    PlayerModel* players = PlayerModel::getInstance();
    players->clearPlayers();
    for (const auto& player : playersInDesk_) {
        players->addPlayer(std::make_unique<Player>(*player));
    }
    for (const auto& observer : observers_) {
        players->addPlayer(std::make_unique<Player>(*observer));
    }
    players->initUserData();
    players->refreshClientSeats();
    players->loadAllPlayerInfo();
}

void ServerSnapshotResponse::setPokerTypeData() {
    PokerTypeActManager::getInstance()->initPokerTypeData();
    PokerTypeActManager::getInstance()->setHasShowAct();
}

std::string ServerSnapshotResponse::describe(const Player& player) {
    return "[uid = " + std::to_string(player.getPlayerID()) + ", seat = " + std::to_string(player.getSeat()) +
           ", coinnum = " + std::to_string(player.getCoinNum()) + ", deskHands = " +
           std::to_string(player.getDeskHands()) + ", deskWin = " + std::to_string(player.getDeskWin()) +
           ", state = " + std::to_string(player.getState()) + ", inTakeOver = " +
           std::to_string(player.getInTakeOver() ? 1 : 0) + ", inFantasy = " +
           std::to_string(player.getInFantasy() ? 1 : 0) + ", hasSubmitted = " +
           std::to_string(player.getHasSubmitted() ? 1 : 0) + ", submitLeftTime = " +
           CardText::seconds(player.getSubmitLeftTime()) + ", pokerCurrent:[" +
           CardText::placed(player.getPokerCurrent()) + "] , pokerDealy:[" + CardText::bare(player.getPokerDealt()) +
           "] , pokerSubmitted:[" + CardText::positioned(player.getPokerSubmitted()) + "] , poker abandoned:[" +
           CardText::bare(player.getPokerAbandoned()) + "]] ";
}

// Gives the message as text; the observer count comes from the list actually read, the player
// count from the wire.
std::string ServerSnapshotResponse::toString() {
    std::string text = "ServerSnapshotResponse : [deskInfo: deskId=" + std::to_string(deskId_) +
                       ", deskConfigId = " + std::to_string(deskConfigId_) + ", hand = " + std::to_string(hand_) +
                       ", deskStage = " + std::to_string(deskStage_) + ", stake = " + std::to_string(stake_) +
                       ", dealerPos = " + std::to_string(dealerPos_) + ", currentPos = " +
                       std::to_string(currentPos_) + ", shortPrepareTimeTotal = " +
                       CardText::seconds(shortPrepareTimeTotal_) + ", prepareTimeTotal = " +
                       CardText::seconds(prepareTimeTotal_) + ", norActionTimeTotal = " +
                       CardText::seconds(norActionTimeTotal_) + ", fantasyActionTimeTotal = " +
                       CardText::seconds(fantasyActionTimeTotal_) + ", startNextLeftTime = " +
                       CardText::seconds(startNextLeftTime_) + ", playerCount = " + std::to_string(playerCount_) +
                       ", playerInfo: [";
    for (const auto& player : playersInDesk_) {
        text += describe(*player);
    }
    text += "], observerPlayerCount = " + std::to_string(observers_.size()) + ", observerPlayerId:[";
    for (const auto& observer : observers_) {
        text += ", " + std::to_string(observer->getPlayerID());
    }
    return text + "]]";
}
