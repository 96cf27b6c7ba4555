/*
 * Hands a friend request to the game manager by the sender's uid, unless the user is no longer at
 * a table; the seat is read to keep the wire order and shows up just in toString.
 */
#include "socket/ServerUserAddFriendResponse.h"

#include "manager/MainGameManager.h"
#include "socket/BodyReader.h"

void ServerUserAddFriendResponse::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    sendSeat_ = body.int8();
    sendUid_ = body.int32();
    finishRead(body);
}

std::string ServerUserAddFriendResponse::toString() {
    return "ServerUserAddFriendResponse : [sendSeat = " + std::to_string(sendSeat_) + ", sendUid = " +
           std::to_string(sendUid_) + " ]";
}

void ServerUserAddFriendResponse::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    MainGameManager::getInstance()->addFriend(sendUid_);
}
