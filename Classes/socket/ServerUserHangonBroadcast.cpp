/*
 * Marks a player as taken over by the server and tells the game manager, whether or not the player
 * is in the list.
 */
#include "socket/ServerUserHangonBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerUserHangonBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    seat_ = body.int8();
    playerId_ = body.int32();
    finishRead(body);
}

std::string ServerUserHangonBroadcast::toString() {
    return "ServerUserHangonBroadcast : [seat = " + std::to_string(seat_) + ", playerId = " + std::to_string(playerId_) + "]";
}

void ServerUserHangonBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    if (playerId_ == loggedInUserId()) {
        // For the user, desk id -1 means no current desk; the flow still goes on to the flag and
        // the manager call below.
        GameDeskModel::getInstance()->setDeskID(-1);
    }
    if (Player* player = PlayerModel::getInstance()->getPlayer(playerId_)) {
        player->setInTakeOver(true);
    }
    MainGameManager::getInstance()->playerTakeOver(playerId_);
}
