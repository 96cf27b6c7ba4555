/*
 * Seats a player at the open desk, either by turning a watcher already in the list into a seated
 * player or by adding a new one.
 */
#include "socket/ServerUserSitDownBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerUserSitDownBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    event_.read(body);
    finishRead(body);
}

std::string ServerUserSitDownBroadcast::toString() {
    return event_.toString("ServerUserSitDownBroadcast");
}

void ServerUserSitDownBroadcast::dealInGLThread() {
    GameDeskModel* desk = GameDeskModel::getInstance();
    if (!atTable() || event_.deskId != desk->getDeskID()) {
        return;
    }
    PlayerModel* players = PlayerModel::getInstance();
    // A known watcher keeps the existing Player object and is reported as sitting down; adding a
    // second one would duplicate the id.
    if (Player* watcher = players->getPlayer(event_.playerId)) {
        watcher->setSitDownData(event_.seat, event_.coin, event_.state);
        players->refreshClientSeats();
        desk->checkNeedStartNextCountdown();
        MainGameManager::getInstance()->playerSitDown(event_.playerId);
        return;
    }
    players->addPlayer(std::make_unique<Player>(event_.playerId, event_.seat, event_.coin, event_.state));
    // Client seats and the countdown depend on who is seated, so both are refreshed after the
    // player is added.
    players->refreshClientSeats();
    desk->checkNeedStartNextCountdown();
    MainGameManager::getInstance()->newPlayer(event_.playerId);
    players->loadPlayerInfo(event_.playerId);
}
