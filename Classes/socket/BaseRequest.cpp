#include "socket/BaseRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"
#include "model/UserModel.h"

BaseRequest::BaseRequest() : userid(0) {
    int id = 0;
    std::string session;
    // The handshake ping is made on the connecting thread while a login may replace the record.
    if (UserModel::getInstance()->getLoginIdentity(id, session)) {
        userid = id;
        sessionid = session;
    }
}

void BaseRequest::writePrefix(mina::IOBuffer* buffer) const {
    buffer->putInt(userid);
    buffer->putString(sessionid);
}

int BaseRequest::prefixLength() const {
    return 4 + static_cast<int>(sessionid.size());
}

std::string BaseRequest::logHead(const char* name) const {
    return std::string(name) + " [userid=" + std::to_string(userid) + ", sessionid=" + kMask;
}
