#include "socket/ClientChatMsgBroadcast.h"

#include "manager/GameDialogManager.h"
#include "manager/PlayerManager.h"
#include "model/BlacklistModel.h"
#include "model/ChatRecordModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ClientChatMsgBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    seat_ = body.int8();
    playerId_ = body.int32();
    chatMsg_ = body.text();
    finishRead(body);
}

std::string ClientChatMsgBroadcast::toString() {
    return "ClientChatMsgBroadcast : [_seat = " + std::to_string(seat_) + ", _playerId = " + std::to_string(playerId_) +
           "chatMsg = \"" + chatMsg_ + "\"]";
}

void ClientChatMsgBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    const Player* sender = PlayerModel::getInstance()->getPlayer(playerId_);
    if (sender == nullptr || BlacklistModel::getInstance()->isPlayerChatBlocked(static_cast<int64_t>(playerId_))) {
        return;
    }
    ChatRecordModel::getInstance()->addChatRecord(
        std::make_unique<ChatRecord>(playerId_, sender->getPlayerName(), chatMsg_));
    PlayerManager::getInstance()->showChatNode(sender->getClientSeat(), chatMsg_);
    GameDialogManager::getInstance()->addChatRecord();
}
