#include "socket/ServerNewPlayerBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerNewPlayerBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    deskId_ = body.int32();
    seat_ = body.seat();
    playerId_ = body.int32();
    coin_ = body.int64();
    state_ = body.int32();
    finishRead(body);
}

std::string ServerNewPlayerBroadcast::toString() {
    return "ServerNewPlayerBroadcast : [deskId = " + std::to_string(deskId_) + ", seat = " + std::to_string(seat_) +
           ", playerId = " + std::to_string(playerId_) + ", coin = " + std::to_string(coin_) +
           ", state = " + std::to_string(state_) + "]";
}

void ServerNewPlayerBroadcast::dealInGLThread() {
    GameDeskModel* desk = GameDeskModel::getInstance();
    if (!atTable() || deskId_ != desk->getDeskID()) {
        return;
    }
    PlayerModel* players = PlayerModel::getInstance();
    auto player = std::make_unique<Player>(playerId_, seat_, coin_, state_);
    player->setIsNewPlayer(true);
    players->addPlayer(std::move(player));
    players->loadPlayerInfo(playerId_);
    players->refreshClientSeats();
    desk->checkNeedStartNextCountdown();
    MainGameManager::getInstance()->newPlayer(playerId_);
}
