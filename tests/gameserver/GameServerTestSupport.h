#pragma once

#include "SocketClient/mina/core/IRequest.h"
#include "peer/WireBytes.h"
#include "socket/BaseResponse.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gstest {

// The body a request writes, as bytes.
std::vector<uint8_t> bodyOf(mina::IRequest& request);

// Runs one frame (id, body) through the decoder, followed by the bytes of a further frame so that a
// read past the body would take them. Null when the decoder dropped the message. The frame's end must
// be where the decoder left the read offset.
std::unique_ptr<BaseResponse> decode(int id, const std::vector<uint8_t>& body);

// Every call the table controller received, as "name(args)".
class HandlerCalls {
public:
    HandlerCalls();
    ~HandlerCalls();
    // A copy: two calls give two vectors, so iterators of one are no range with the other's.
    std::vector<std::string> all() const;
    bool contains(const std::string& call) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

} // namespace gstest
