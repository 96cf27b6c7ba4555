#include "socket/BaseResponse.h"

#include "SocketClient/mina/core/IOSession.h"
#include "model/GameDeskModel.h"
#include "model/UserModel.h"
#include "socket/BodyReader.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"

void BaseResponse::doProcess(mina::IOSession* session) {
    if (!RequestResponseManager::getInstance()->needKeepAlive()) {
        delete this;
        return;
    }
    SocketResponseManager::getInstance()->pushResponse(this, session == nullptr ? -1 : session->getId());
}

void BaseResponse::finishRead(const BodyReader& body) {
    if (!body.ok()) {
        reject(body.fault());
    }
}

void BaseResponse::reject(const char* fault) {
    if (fault_ == nullptr) {
        fault_ = fault;
    }
}

bool BaseResponse::atTable() {
    return GameDeskModel::getInstance()->getDeskID() >= 0;
}

int BaseResponse::loggedInUserId() {
    int userId = -1;
    std::string sessionId;
    UserModel::getInstance()->getLoginIdentity(userId, sessionId);
    return userId;
}
