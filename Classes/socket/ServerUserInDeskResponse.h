#pragma once

#include "socket/BaseResponse.h"

// Message 18016: the user still sits at a table on the named server. The host must be a dotted IPv4
// address and the port 1 to 65535, or the message is dropped.
class ServerUserInDeskResponse : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

    const std::string& getServerHost() const { return serverHost_; }
    int getServerPort() const { return serverPort_; }

private:
    std::string serverHost_;
    int serverPort_ = 0;
};
