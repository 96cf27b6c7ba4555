/*
 * Helpers that turn a request into its body bytes, push one framed message through the decoder,
 * and record the calls the table controller receives. The recorder hooks itself into the
 * MainGameManager singleton for as long as it lives. One mutex guards its list, so a call may
 * arrive on another thread while a test reads.
 */
#include "gameserver/GameServerTestSupport.h"

#include "SocketClient/mina/core/IOBuffer.h"
#include "manager/MainGameManager.h"
#include "socket/ResponseDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gstest {

std::vector<uint8_t> bodyOf(mina::IRequest& request) {
    // Sixteen bytes is only the starting size; a longer body relies on the auto expansion.
    mina::IOBuffer buffer(16);
    buffer.setAutoExpansion(true);
    request.writeData(&buffer);
    const auto* begin = reinterpret_cast<const uint8_t*>(buffer.getCharBuffer());
    return std::vector<uint8_t>(begin, begin + buffer.getSize());
}

std::unique_ptr<BaseResponse> decode(int id, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> bytes = peer::WireBytes::frame(id, body);
    const size_t frameEnd = bytes.size();
    // A following frame full of bytes that would read as large counts.
    const std::vector<uint8_t> next = peer::WireBytes::frame(id, std::vector<uint8_t>(64, 0x7f));
    bytes.insert(bytes.end(), next.begin(), next.end());
    mina::IOBuffer buffer(static_cast<int>(bytes.size()));
    buffer.putRaw(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    ResponseDecoder decoder;
    mina::IResponse* response = decoder.doDecode(nullptr, &buffer);
    // A mismatch is recorded without stopping, so the message is still handed to the caller, who
    // owns it.
    EXPECT_EQ(static_cast<int>(frameEnd), buffer.getReadOffset()) << "message " << id;
    return std::unique_ptr<BaseResponse>(static_cast<BaseResponse*>(response));
}

HandlerCalls::HandlerCalls() {
    MainGameManager::getInstance()->setHandlerListener([this](const std::string& call) {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(call);
    });
}

HandlerCalls::~HandlerCalls() {
    // The listener captures this, so it has to be unset before the mutex and the list are
    // destroyed.
    MainGameManager::getInstance()->setHandlerListener(nullptr);
}

std::vector<std::string> HandlerCalls::all() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

bool HandlerCalls::contains(const std::string& call) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

void HandlerCalls::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

} // namespace gstest
