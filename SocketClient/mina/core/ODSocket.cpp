/*
 * Wraps the descriptor calls a session needs to connect, exchange bytes and shut down. Connecting
 * takes several steps: create the socket, make it non-blocking, start the connect, poll for
 * writability, then read the pending error to learn whether it succeeded. Sending hides partial
 * writes and full buffers from the caller, while receiving hands back the raw result and errno.
 */
#include "SocketClient/mina/core/ODSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace mina {

ODSocket& ODSocket::operator=(int descriptor) {
    descriptor_ = descriptor;
    return *this;
}

bool ODSocket::Create(int family, int type, int protocol) {
    descriptor_ = ::socket(family, type, protocol);
    if (descriptor_ < 0) {
        descriptor_ = -1;
        return false;
    }
    // Turns off Nagle's algorithm, so a small frame is not held back while earlier data awaits
    // acknowledgement.
    int on = 1;
    ::setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

bool ODSocket::setNonblockingMode() {
    const int flags = ::fcntl(descriptor_, F_GETFL, 0);
    return flags >= 0 && ::fcntl(descriptor_, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool ODSocket::Connect(const char* address, unsigned short port) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    if (address == nullptr || ::inet_pton(AF_INET, address, &peer.sin_addr) != 1) {
        errno = EINVAL;
        return false;
    }
    if (::connect(descriptor_, reinterpret_cast<sockaddr*>(&peer), sizeof peer) == 0) {
        return true;
    }
    // A non-blocking connect normally ends here: the handshake goes on, and its outcome shows
    // later through Poll and getPendingError.
    return errno == EINPROGRESS;
}

bool ODSocket::Poll(short events, long long timeoutMillis) {
    pollfd entry{descriptor_, events, 0};
    // poll takes a negative timeout as endless, so a deadline already passed becomes 0, a mere
    // look.
    const int timeout = timeoutMillis < 0 ? 0 : (timeoutMillis > INT_MAX ? INT_MAX : static_cast<int>(timeoutMillis));
    int ready;
    do {
        ready = ::poll(&entry, 1, timeout);
    } while (ready < 0 && errno == EINTR);
    // An error or hang-up also counts as ready, so true alone does not prove a connection.
    return ready > 0;
}

int ODSocket::getPendingError() {
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        return errno;
    }
    return error;
}

int ODSocket::Send(const char* bytes, int length, int flags) {
    int sent = 0;
    while (sent < length) {
        const ssize_t count = ::send(descriptor_, bytes + sent, static_cast<size_t>(length - sent), flags);
        // A send may take only part: with 600 of 1000 bytes gone, the next pass offers the
        // remaining 400.
        if (count > 0) {
            sent += static_cast<int>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A full send buffer must not tear the frame: wait for room, bounded.
            if (Poll(POLLOUT, sendStallMillis_)) {
                continue;
            }
            errno = ETIMEDOUT;
            return -1;
        }
        if (count == 0) {
            errno = EPIPE;
        }
        return -1;
    }
    return sent;
}

int ODSocket::Recv(char* buffer, int length, int flags) {
    return static_cast<int>(::recv(descriptor_, buffer, static_cast<size_t>(length), flags));
}

void ODSocket::Shutdown() {
    if (descriptor_ >= 0) {
        ::shutdown(descriptor_, SHUT_RDWR);
    }
}

int ODSocket::Close() {
    if (descriptor_ < 0) {
        return 0;
    }
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    return result;
}

} // namespace mina
