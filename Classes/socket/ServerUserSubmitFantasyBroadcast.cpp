/*
 * Decodes a seat and a player id, then on the main thread marks that player as submitted and tells
 * MainGameManager.
 */
#include "socket/ServerUserSubmitFantasyBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerUserSubmitFantasyBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    seat_ = body.int8();
    playerId_ = body.int32();
    finishRead(body);
}

std::string ServerUserSubmitFantasyBroadcast::toString() {
    return "ServerUserSubmitFantasyBroadcast : [_seat = " + std::to_string(seat_) + ", _playerId = " +
           std::to_string(playerId_) + "]";
}

void ServerUserSubmitFantasyBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    // A player the model does not know has no flag to set, but the manager is still told.
    if (Player* player = PlayerModel::getInstance()->getPlayer(playerId_)) {
        player->setHasSubmitted(true);
    }
    MainGameManager::getInstance()->playerFantasySubmitted(playerId_);
}
