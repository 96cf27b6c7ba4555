/*
 * Ends a takeover by clearing the player's flag, and then tells the game manager.
 */
#include "socket/ServerUserReconnectBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerUserReconnectBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    seat_ = body.int8();
    playerId_ = body.int32();
    finishRead(body);
}

std::string ServerUserReconnectBroadcast::toString() {
    return "ServerUserReconnectBroadcast : [seat = " + std::to_string(seat_) + ", playerId = " + std::to_string(playerId_) + "]";
}

void ServerUserReconnectBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    // A player who is not in the list is skipped here, but the manager is still called with the
    // id.
    if (Player* player = PlayerModel::getInstance()->getPlayer(playerId_)) {
        player->setInTakeOver(false);
    }
    MainGameManager::getInstance()->playerReconnect(playerId_);
}
