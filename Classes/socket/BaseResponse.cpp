/*
 * Carries a decoded server message to the registered outlet and records whether its body was
 * usable. A message's read ends in finishRead, which turns a reader's failure into the message's
 * own fault.
 */
#include "socket/BaseResponse.h"

#include "engine/Log.h"
#include "model/GameDeskModel.h"
#include "model/UserModel.h"
#include "socket/BodyReader.h"
#include "socket/ResponseOutlet.h"

void BaseResponse::doProcess(mina::IOSession* session) {
    ResponseOutlet* outlet = ResponseOutlet::get();
    // With no outlet nobody else takes the message, so it deletes itself; it must therefore live
    // on the heap and not be touched after this call.
    if (outlet == nullptr) {
        engine::Log::print("BaseResponse: no connection registered; %s dropped", toString().c_str());
        delete this;
        return;
    }
    outlet->passOn(this, session);
}

void BaseResponse::finishRead(const BodyReader& body) {
    if (!body.ok()) {
        reject(body.fault());
    }
}

void BaseResponse::reject(const char* fault) {
    // The first fault wins, and only its pointer is kept, so the text must outlive the message.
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
