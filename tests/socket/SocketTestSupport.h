/*
 * Gives socket tests a request with chosen bytes and a way to read a buffer's bytes back. A test
 * can write a TestRequest into an IOBuffer, compare the result through bytesOf, and watch the
 * alive count to see when requests are destroyed.
 */
#pragma once

#include "SocketClient/mina/core/IOBuffer.h"
#include "SocketClient/mina/core/IRequest.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace sockettest {

// A request with a chosen id and raw body, counting how many are alive.
class TestRequest : public mina::IRequest {
public:
    // Atomic, so requests may be created and destroyed on different threads while a test reads the
    // count.
    static std::atomic<int> alive;

    TestRequest(int id, std::vector<uint8_t> body) : id_(id), body_(std::move(body)) { ++alive; }
    ~TestRequest() override { --alive; }

    int type() override { return id_; }
    void writeData(mina::IOBuffer* buffer) override {
        buffer->putRaw(reinterpret_cast<const char*>(body_.data()), static_cast<int>(body_.size()));
    }
    int dataLength() override { return static_cast<int>(body_.size()); }
    std::string toString() override { return "TestRequest " + std::to_string(id_); }

private:
    int id_;
    std::vector<uint8_t> body_;
};

inline std::vector<uint8_t> bytesOf(const mina::IOBuffer& buffer) {
    const auto* begin = reinterpret_cast<const uint8_t*>(buffer.getCharBuffer());
    return std::vector<uint8_t>(begin, begin + buffer.getSize());
}

} // namespace sockettest
