/*
 * Adds a newly seated player to the table: read takes the event off the wire, and dealInGLThread
 * updates the player models first, then the countdown, and tells the game manager last.
 */
#include "socket/ServerNewPlayerBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerNewPlayerBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    event_.read(body);
    finishRead(body);
}

std::string ServerNewPlayerBroadcast::toString() {
    return event_.toString("ServerNewPlayerBroadcast");
}

void ServerNewPlayerBroadcast::dealInGLThread() {
    GameDeskModel* desk = GameDeskModel::getInstance();
    // A message that names another desk than the open one is dropped, so a late arrival cannot
    // seat a stranger here.
    if (!atTable() || event_.deskId != desk->getDeskID()) {
        return;
    }
    PlayerModel* players = PlayerModel::getInstance();
    auto player = std::make_unique<Player>(event_.playerId, event_.seat, event_.coin, event_.state);
    player->setIsNewPlayer(true);
    // Ownership moves into the list here and leaves player empty, so the later calls go by id.
    players->addPlayer(std::move(player));
    players->loadPlayerInfo(event_.playerId);
    players->refreshClientSeats();
    desk->checkNeedStartNextCountdown();
    MainGameManager::getInstance()->newPlayer(event_.playerId);
}
