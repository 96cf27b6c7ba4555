/*
 * Resets a player for the next hand and then tells the game manager.
 */
#include "socket/ServerUserReadyBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerUserReadyBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    seat_ = body.int8();
    playerId_ = body.int32();
    finishRead(body);
}

std::string ServerUserReadyBroadcast::toString() {
    return "ServerUserReadyBroadcast : [seat = " + std::to_string(seat_) + ", playerId = " + std::to_string(playerId_) + "]";
}

void ServerUserReadyBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    if (Player* player = PlayerModel::getInstance()->getPlayer(playerId_)) {
        player->setState(PLAYER_STATE_READY);
        // The submit flag and the cards of the last hand are cleared together with the state
        // change, or they would carry over into the new hand.
        player->setHasSubmitted(false);
        player->clearPokerData();
    }
    MainGameManager::getInstance()->playerReady(playerId_);
}
