// Arbitrary bodies for every message id of the game server, through the factory and each message's
// read, then its log text: no read past the body, and the buffer's offsets stay inside the frame.
#include "SocketClient/mina/core/IOBuffer.h"
#include "engine/Log.h"
#include "model/UserModel.h"
#include "socket/ResponseFactory.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kIds[] = {10001, 11001, 12001, 13002, 14001, 15001, 15002, 17002, 18002, 18004, 18006, 18007,
                        18008, 18016, 19002, 20002, 21002, 22002, 23002, 24002, 25001, 990001, 10000, 30000};
constexpr int kUserId = 1000;

struct Setup {
    Setup() {
        engine::Log::setSink([](const std::string&) {});
        // The snapshot's entries of the user carry more fields: let inputs reach them.
        UserModel::getInstance()->initUser(kUserId, "fuzz");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    if (size < 1) {
        return 0;
    }
    const int id = kIds[data[0] % (sizeof kIds / sizeof kIds[0])];
    const int bodyLength = static_cast<int>(size - 1);
    mina::IOBuffer buffer(static_cast<int>(size) + 64);
    buffer.putRaw(reinterpret_cast<const char*>(data + 1), bodyLength);
    // Bytes of a following frame that a read past the body would take.
    for (int i = 0; i < 64; ++i) {
        buffer.put(0x7f);
    }
    std::unique_ptr<BaseResponse> message = createResponse(id);
    buffer.resetReadByteCount();
    message->read(bodyLength, &buffer);
    if (buffer.getReadByteCount() > bodyLength || buffer.getReadOffset() > bodyLength) {
        std::abort();
    }
    (void)message->toString();
    return 0;
}
