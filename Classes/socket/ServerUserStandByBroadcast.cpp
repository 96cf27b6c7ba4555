/*
 * Moves a player from a seat to standing and tells the game manager, with separate calls for the
 * user and for others.
 */
#include "socket/ServerUserStandByBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerUserStandByBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    uid_ = body.int32();
    reason_ = body.int32();
    finishRead(body);
}

std::string ServerUserStandByBroadcast::toString() {
    return "ServerUserStandByBroadcast : [uid = " + std::to_string(uid_) + ", reason = " + std::to_string(reason_) +
           "]";
}

void ServerUserStandByBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    PlayerModel* players = PlayerModel::getInstance();
    Player* player = players->getPlayer(uid_);
    // An unknown uid changes nothing and is not reported.
    if (player == nullptr) {
        return;
    }
    // The seat it had, before standing up clears it.
    const int clientSeat = player->getClientSeat();
    player->setStandUpData();
    // This check follows the standing up, so that the player no longer counts as seated.
    GameDeskModel::getInstance()->checkNeedStopNextCountdown();
    // Others are reported by the seat they left, the user by the reason.
    if (!players->isUser(player)) {
        MainGameManager::getInstance()->playerStandUp(clientSeat);
    } else {
        MainGameManager::getInstance()->userStandUp(reason_);
    }
}
