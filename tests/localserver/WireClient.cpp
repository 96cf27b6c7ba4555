/*
 * Speaks length-prefixed frames to a server on the loopback address. Bytes received by readSome
 * collect in pending_, and next cuts whole frames off its front, so a frame split over several
 * reads and several frames in one read come out alike. A wait turns its timeout into one deadline
 * shared by all its reads.
 */
#include "WireClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "peer/WireBytes.h"

namespace localtest {

WireClient::WireClient(unsigned short port)
{
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

WireClient::~WireClient() { close(); }

// Resetting fd_ makes a second call do nothing, as when the destructor follows an explicit close.
void WireClient::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        closed_ = true;
    }
}

void WireClient::send(const std::vector<uint8_t>& bytes)
{
    // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
    // SIGPIPE, which would end the test process.
    if (fd_ >= 0) {
        ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
}

std::optional<WireFrame> WireClient::next(int32_t id, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        while (pending_.size() >= 8) {
            const int32_t length = peer::WireBytes::readInt32(pending_.data());
            // The length counts the id and body but not itself: length 6 means 10 bytes in all,
            // with a 4-byte id and 2 bytes of body.
            if (pending_.size() < size_t(length) + 4) {
                break;
            }
            WireFrame frame{peer::WireBytes::readInt32(pending_.data() + 4),
                            std::vector<uint8_t>(pending_.begin() + 8, pending_.begin() + 4 + length)};
            pending_.erase(pending_.begin(), pending_.begin() + 4 + length);
            seen_.push_back(frame);
            if (id == kAnyFrame || frame.id == id) {
                return frame;
            }
        }
        if (!readSome(deadline)) {
            return std::nullopt;
        }
    }
}

bool WireClient::closedBy(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (readSome(deadline)) {
    }
    // False means the time ran out or poll failed. Bytes read meanwhile stay in pending_ for next.
    return closed_;
}

bool WireClient::readSome(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd entry{fd_, POLLIN, 0};
    if (closed_ || left.count() <= 0 || ::poll(&entry, 1, int(left.count())) <= 0) {
        return false;
    }
    uint8_t block[4096];
    const ssize_t count = ::recv(fd_, block, sizeof block, 0);
    // Zero is the peer's orderly close; a receive error is treated as closed too.
    if (count <= 0) {
        closed_ = true;
        return false;
    }
    pending_.insert(pending_.end(), block, block + count);
    return true;
}

} // namespace localtest
