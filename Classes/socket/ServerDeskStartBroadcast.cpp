/*
 * Unpacks the start of a hand and brings the shared desk and player models up to date with it.
 * read only builds the message's own list of Player objects; dealInGLThread later merges that list
 * into PlayerModel and tells MainGameManager to start once every entry is in. Decoding therefore
 * leaves the models untouched.
 */
#include "socket/ServerDeskStartBroadcast.h"

#include "manager/MainGameManager.h"
#include "manager/PokerTypeActManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

namespace {

// id, seat, chips, state, flag.
constexpr int kEntryBytes = 18;

} // namespace

void ServerDeskStartBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    hand_ = body.int32();
    stake_ = body.int32();
    dealerPos_ = body.int8();
    currentPos_ = body.int8();
    playerCount_ = body.count8(kEntryBytes);
    // If the reader fails inside an entry, that entry is still appended and the loop ends at the
    // next check, so the list can be shorter than playerCount_.
    for (int i = 0; i < playerCount_ && body.ok(); ++i) {
        const int playerId = body.int32();
        const int seat = body.seat();
        const int64_t coins = body.int64();
        const int state = body.int32();
        auto player = std::make_unique<Player>(playerId, seat, coins, state);
        player->setInFantasy(body.flag());
        playersInDesk_.push_back(std::move(player));
    }
    finishRead(body);
}

std::string ServerDeskStartBroadcast::toString() {
    std::string text = "ServerDeskStartBroadcast : [hand=" + std::to_string(hand_) + ", stake = " +
                       std::to_string(stake_) + ", dealerPos = " + std::to_string(dealerPos_) +
                       ", currentPos = " + std::to_string(currentPos_) + ", _playerCount = " +
                       std::to_string(playerCount_) + "playersInDesk: [";
    for (const auto& player : playersInDesk_) {
        text += "[playerId: " + std::to_string(player->getPlayerID()) + " seat: " + std::to_string(player->getSeat()) +
                " coinNum: " + std::to_string(player->getCoinNum()) + " state: " + std::to_string(player->getState()) +
                " inFantasy: " + std::to_string(player->getInFantasy() ? 1 : 0) + "]";
    }
    return text + "]";
}

void ServerDeskStartBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    GameDeskModel* desk = GameDeskModel::getInstance();
    // Ends the countdown that a hand result starts on the desk.
    desk->stopNextCountdown();
    desk->initDeskViewInfo(hand_, stake_, dealerPos_, currentPos_);
    PlayerModel* players = PlayerModel::getInstance();
    for (const auto& entry : playersInDesk_) {
        // A player already in the model is updated in place, so the existing object stays in use.
        if (Player* known = players->getPlayer(entry->getPlayerID())) {
            known->setGameStartData(entry->getSeat(), entry->getCoinNum(), entry->getState(), entry->getInFantasy());
            continue;
        }
        const int playerId = entry->getPlayerID();
        // The model gets a copy, so the message's own list stays whole for toString. The player
        // must be in the model before the client seats are refreshed and newPlayer is called.
        players->addPlayer(std::make_unique<Player>(*entry));
        players->refreshClientSeats();
        players->loadPlayerInfo(playerId);
        MainGameManager::getInstance()->newPlayer(playerId);
    }
    PokerTypeActManager::getInstance()->resetPokerTypeData();
    MainGameManager::getInstance()->gameStart();
}
