#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace localtest {

struct WireFrame {
    int32_t id = 0;
    std::vector<uint8_t> body;
};

// A bare client of the game server's framing over loopback TCP, for tests that speak the protocol
// themselves.
class WireClient {
public:
    explicit WireClient(unsigned short port);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    bool connected() const { return connected_; }
    void send(const std::vector<uint8_t>& bytes);
    static constexpr int32_t kAnyFrame = -1;

    // The next frame with this id (kAnyFrame: the next one); frames with other ids before it are
    // passed over (all are kept in seen()).
    std::optional<WireFrame> next(int32_t id, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // True once the server has closed the connection.
    bool closedBy(std::chrono::milliseconds timeout);
    void close();
    // Every frame read so far, in order.
    const std::vector<WireFrame>& seen() const { return seen_; }

private:
    bool readSome(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
    std::vector<uint8_t> pending_;
    std::vector<WireFrame> seen_;
};

} // namespace localtest
