// Arbitrary received bytes, in chunks whose sizes come from the input, through the reader's frame
// cutting, the whole filter chain the system builds and the decoder.
#include "SocketClient/mina/core/FrameCutter.h"
#include "SocketClient/mina/core/IOConnector.h"
#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IResponse.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"
#include "SocketClient/mina/core/filter/KeepAliveFilter.h"
#include "SocketClient/mina/core/filter/LoggingFilter.h"
#include "SocketClient/mina/core/filter/ProtocolCodecFilter.h"
#include "engine/Log.h"
#include "socket/RequestEncoder.h"
#include "socket/ResponseDecoder.h"
#include "socket/UserSyncResponse.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

bool isAnswer(mina::IOSession*, void* message) {
    auto* sync = dynamic_cast<UserSyncResponse*>(static_cast<mina::IResponse*>(message));
    return sync != nullptr && sync->getType() == 2;
}

mina::IRequest* noPing(mina::IOSession*) {
    return nullptr;
}

struct Line {
    Line() {
        engine::Log::setSink([](const std::string&) {});
        auto* chain = connector.getFilterChain();
        chain->addLast("logging", std::make_unique<mina::LoggingFilter>());
        chain->addLast("keepAlive", std::make_unique<mina::KeepAliveFilter>(5000, 100000, isAnswer, noPing));
        chain->addLast("codec", std::make_unique<mina::ProtocolCodecFilter>(&decoder, &encoder));
    }

    ResponseDecoder decoder;
    RequestEncoder encoder;
    mina::IOConnector connector;
    mina::IOSession session{0, &connector, 4096};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Line line;
    mina::FrameCutter frames(4096);
    auto take = [&](mina::FrameCutter::Result result) {
        while (std::unique_ptr<mina::IResponse> message{line.session.getResponseQueue()->poll(0)}) {
        }
        if (frames.pending() > mina::FrameCutter::kMaxFrameLength + 4 + 4096) {
            std::abort(); // the buffer must stay bounded
        }
        return result == mina::FrameCutter::Result::BadLength;
    };
    size_t at = 0;
    while (at < size) {
        // One pass of the reader: a receive of 1 to 256 bytes (no more than it has room for), then
        // every whole frame.
        const size_t chunk = std::min<size_t>({size - at - 1, static_cast<size_t>(data[at]) + 1,
                                               static_cast<size_t>(frames.receiveRoom(256))});
        frames.append(reinterpret_cast<const char*>(data + at + 1), static_cast<int>(chunk));
        at += chunk + 1;
        if (take(frames.deliverAll(&line.session))) {
            return 0;
        }
    }
    take(frames.deliverAll(&line.session));
    return 0;
}
