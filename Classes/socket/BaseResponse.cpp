#include "socket/BaseResponse.h"

#include "SocketClient/mina/core/IOSession.h"
#include "engine/Log.h"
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
    const long sessionId = session == nullptr ? -1 : session->getId();
    if (!SocketResponseManager::getInstance()->pushResponse(this, sessionId) && session != nullptr &&
        session->isConnected()) {
        // The main thread is not taking messages: the session ends, and its end is reported, rather
        // than the queue growing without bound.
        engine::Log::print("mina session %ld: messages wait for the main thread past %u or %zu bytes, closing",
                           sessionId, SocketResponseManager::kMaxQueuedResponses,
                           SocketResponseManager::kMaxQueuedResponseBytes);
        session->setState(mina::SessionState::CLOSING);
    }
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
