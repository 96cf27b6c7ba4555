#include "peer/GameServerPeer.h"

#include "peer/WireBytes.h"

#include "SocketClient/mina/core/MinaTime.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace peer {

GameServerPeer::GameServerPeer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(wake_) != 0) {
        throw std::runtime_error("game server peer: cannot listen");
    }
    port_ = ntohs(address.sin_port);
    server_ = std::thread([this] { serve(); });
}

GameServerPeer::~GameServerPeer() {
    stopping_ = true;
    char byte = 0;
    (void)!::write(wake_[1], &byte, 1);
    server_.join();
    dropClient();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void GameServerPeer::serve() {
    while (!stopping_) {
        pollfd entries[3] = {{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}, {-1, POLLIN, 0}};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!stalled_ && !clientGone_) {
                entries[2].fd = client_;
            }
        }
        if (::poll(entries, 3, 20) <= 0) {
            continue;
        }
        if (entries[1].revents & POLLIN) {
            acceptClient();
        }
        if (entries[2].fd >= 0 && entries[2].revents != 0) {
            readClient();
        }
    }
}

void GameServerPeer::acceptClient() {
    const int accepted = ::accept(listener_, nullptr, nullptr);
    if (accepted < 0) {
        return;
    }
    dropClient();
    std::lock_guard<std::mutex> lock(mutex_);
    client_ = accepted;
    clientGone_ = false;
    pending_.clear();
    ++connections_;
    changed_.notify_all();
}

void GameServerPeer::readClient() {
    uint8_t block[4096];
    // The test thread may close the client at any moment; the read holds the lock so it never
    // reads a descriptor being closed (or already reused). It does not block.
    std::lock_guard<std::mutex> lock(mutex_);
    if (client_ < 0) {
        return;
    }
    const ssize_t received = ::recv(client_, block, sizeof block, MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (received <= 0) {
        clientGone_ = true;
    } else {
        pending_.insert(pending_.end(), block, block + received);
        cutFrames();
    }
    changed_.notify_all();
}

void GameServerPeer::cutFrames() {
    while (pending_.size() >= 8) {
        const int32_t length = WireBytes::readInt32(pending_.data());
        if (badFrameReply_ && (length < 4 || length > maxFrameLength_)) {
            const std::vector<uint8_t> answer = badFrameReply_(length);
            writeAll(answer.data(), answer.size());
            ::close(client_);
            client_ = -1;
            clientGone_ = true;
            pending_.clear();
            return;
        }
        if (length < 4 || pending_.size() < static_cast<size_t>(length) + 4) {
            return;
        }
        PeerFrame frame;
        frame.id = WireBytes::readInt32(pending_.data() + 4);
        frame.body.assign(pending_.begin() + 8, pending_.begin() + 4 + length);
        frame.at = now();
        pending_.erase(pending_.begin(), pending_.begin() + 4 + length);
        auto reply = replies_.find(frame.id);
        const Reply* answering = reply != replies_.end() ? &reply->second : unknownReply_ ? &unknownReply_ : nullptr;
        if (answering != nullptr) {
            const std::vector<uint8_t> answer = (*answering)(frame);
            writeAll(answer.data(), answer.size());
        }
        frames_.push_back(std::move(frame));
    }
}

void GameServerPeer::writeAll(const uint8_t* bytes, size_t length) {
    size_t sent = 0;
    while (client_ >= 0 && sent < length) {
        const ssize_t count = ::send(client_, bytes + sent, length - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            if (count < 0 && errno == EINTR) {
                continue;
            }
            return;
        }
        sent += static_cast<size_t>(count);
    }
}

std::chrono::steady_clock::time_point GameServerPeer::now() {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(mina::nowMillis()));
}

void GameServerPeer::setReply(int32_t id, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[id] = std::move(reply);
}

void GameServerPeer::setUnknownReply(Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    unknownReply_ = std::move(reply);
}

void GameServerPeer::setBadFrameReply(int32_t maxLength, std::function<std::vector<uint8_t>(int32_t length)> reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    maxFrameLength_ = maxLength;
    badFrameReply_ = std::move(reply);
}

void GameServerPeer::answerPing(int isInDesk) {
    setReply(10000, [isInDesk](const PeerFrame& ping) {
        int64_t requestTime = 0;
        for (size_t i = ping.body.size() >= 8 ? ping.body.size() - 8 : 0; i < ping.body.size(); ++i) {
            requestTime = (requestTime << 8) | ping.body[i];
        }
        const int64_t now =
            std::chrono::duration_cast<Millis>(std::chrono::system_clock::now().time_since_epoch()).count();
        return WireBytes::frame(10001, WireBytes().int64(requestTime).int64(now).int8(isInDesk).bytes());
    });
}

void GameServerPeer::answerSync() {
    setReply(11000, [](const PeerFrame&) { return WireBytes::frame(11001, WireBytes().int8(2).bytes()); });
}

void GameServerPeer::clearReply(int32_t id) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_.erase(id);
}

void GameServerPeer::send(const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    writeAll(bytes.data(), bytes.size());
}

void GameServerPeer::sendOn(int connection, const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (connections_ == connection) {
        writeAll(bytes.data(), bytes.size());
    }
}

void GameServerPeer::sendSplit(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts, Millis pause) {
    size_t from = 0;
    for (size_t cut : cuts) {
        send(std::vector<uint8_t>(bytes.begin() + from, bytes.begin() + cut));
        from = cut;
        std::this_thread::sleep_for(pause);
    }
    send(std::vector<uint8_t>(bytes.begin() + from, bytes.end()));
}

void GameServerPeer::setStalled(bool stalled) {
    std::lock_guard<std::mutex> lock(mutex_);
    stalled_ = stalled;
}

void GameServerPeer::closeClient() {
    dropClient();
}

void GameServerPeer::dropClient() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (client_ >= 0) {
        ::close(client_);
        client_ = -1;
        clientGone_ = true;
        changed_.notify_all();
    }
}

bool GameServerPeer::waitForClient(Millis timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return client_ >= 0; });
}

bool GameServerPeer::waitForConnections(int count, Millis timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return connections_ >= count; });
}

bool GameServerPeer::waitForFrames(size_t count, Millis timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return frames_.size() >= count; });
}

bool GameServerPeer::waitForClientGone(Millis timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return clientGone_; });
}

std::vector<PeerFrame> GameServerPeer::frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

std::vector<PeerFrame> GameServerPeer::framesWithId(int32_t id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<PeerFrame> matching;
    for (const PeerFrame& frame : frames_) {
        if (frame.id == id) {
            matching.push_back(frame);
        }
    }
    return matching;
}

bool GameServerPeer::connected() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return client_ >= 0 && !clientGone_;
}

} // namespace peer
