/*
 * Applies a gift in two parts: the sender's chips are brought up to date first, and the gift's
 * flight across the table is started afterwards if nothing stands against it.
 */
#include "socket/ServerUserGiftBroadcast.h"

#include "engine/Log.h"
#include "manager/MainGameManager.h"
#include "model/BlacklistModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "socket/BodyReader.h"

void ServerUserGiftBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    sendSeat_ = body.int8();
    sendUid_ = body.int32();
    sendCoin_ = body.int64();
    toSeat_ = body.int8();
    toUid_ = body.int32();
    giftId_ = body.int32();
    finishRead(body);
}

std::string ServerUserGiftBroadcast::toString() {
    return "ServerUserGiftBroadcast : [sendSeat = " + std::to_string(sendSeat_) + ", sendUid = " +
           std::to_string(sendUid_) + ", sendCoin = " + std::to_string(sendCoin_) + ", toSeat = " +
           std::to_string(toSeat_) + ", toUid = " + std::to_string(toUid_) + ", giftId = " + std::to_string(giftId_) +
           " ]";
}

void ServerUserGiftBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    PlayerModel* players = PlayerModel::getInstance();
    if (Player* sender = players->getPlayer(sendUid_)) {
        // The wire carries the new total, not the price, so it is set and not subtracted. For the
        // user, the account's coin is kept equal to the chips at the table.
        sender->setCoinNum(sendCoin_);
        if (players->isUser(sender)) {
            if (User* user = UserModel::getInstance()->getUser()) {
                user->setCoin(sendCoin_);
            }
        }
        // A gift from a blocked player is not shown, but this test comes after the chip update so
        // that the total stays right.
        if (BlacklistModel::getInstance()->isPlayerChatBlocked(static_cast<int64_t>(sendUid_))) {
            return;
        }
    }
    // The sender has paid either way; only the flight needs a receiver in the named seat.
    Player* receiver = players->getPlayer(toUid_);
    // The seat is compared too, because the receiver may have moved or stood up since the gift was
    // sent.
    if (receiver == nullptr || receiver->getSeat() != toSeat_) {
        engine::Log::print("gift %d from %d to %d at seat %d: no such player at the table, no flight", giftId_,
                           sendUid_, toUid_, toSeat_);
        return;
    }
    receiver->setReceiveGiftId(giftId_);
    MainGameManager::getInstance()->sendGift(sendSeat_, toSeat_, giftId_);
}
