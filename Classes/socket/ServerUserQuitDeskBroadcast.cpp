/*
 * Handles a departure in two ways, depending on whether the user or somebody else left the table.
 */
#include "socket/ServerUserQuitDeskBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerUserQuitDeskBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    seat_ = body.int8();
    playerId_ = body.int32();
    reason_ = body.int32();
    finishRead(body);
}

std::string ServerUserQuitDeskBroadcast::toString() {
    return "ServerUserQuitDeskBroadcast : [seat=" + std::to_string(seat_) + ", playerId = " +
           std::to_string(playerId_) + ", reason = " + std::to_string(reason_) + "]";
}

void ServerUserQuitDeskBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    if (playerId_ == loggedInUserId()) {
        // When the user leaves, the desk id is cleared and the reason passed on; the player list
        // is not touched.
        GameDeskModel::getInstance()->setDeskID(-1);
        MainGameManager::getInstance()->userQuitResponsed(reason_);
        return;
    }
    // The player goes out of the model before the countdown check, which has to see who is left.
    PlayerModel::getInstance()->playerQuit(playerId_);
    GameDeskModel::getInstance()->checkNeedStopNextCountdown();
    MainGameManager::getInstance()->playerQuitResponsed(seat_);
}
