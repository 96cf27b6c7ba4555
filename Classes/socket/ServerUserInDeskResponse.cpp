/*
 * Takes the address of the server where the user still has a seat, and refuses it in read if host
 * or port is unusable.
 */
#include "socket/ServerUserInDeskResponse.h"

#include "manager/PrivateRoomManager.h"
#include "model/GameModel.h"
#include "socket/BodyReader.h"

#include <arpa/inet.h>

void ServerUserInDeskResponse::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    serverHost_ = body.text();
    serverPort_ = body.int32();
    finishRead(body);
    in_addr address{};
    // inet_pton returns 1 just for a valid dotted address, so a name such as "localhost" is
    // rejected.
    if (isWellFormed() && inet_pton(AF_INET, serverHost_.c_str(), &address) != 1) {
        reject("server host is not a dotted IPv4 address");
    } else if (isWellFormed() && (serverPort_ < 1 || serverPort_ > 65535)) {
        reject("server port out of range");
    }
}

std::string ServerUserInDeskResponse::toString() {
    return "ServerUserInDeskResponse : [serverHost = " + serverHost_ + ", serverPort = " + std::to_string(serverPort_) +
           " ]";
}

void ServerUserInDeskResponse::dealInGLThread() {
    // The address is stored before the failed join is reported, so it is there for whatever
    // handles that.
    GameModel::getInstance()->setServerData(serverHost_, serverPort_);
    PrivateRoomManager::getInstance()->joinPrivateDeskFailed(PrivateRoomManager::JOIN_FAILED_IN_DESK);
}
