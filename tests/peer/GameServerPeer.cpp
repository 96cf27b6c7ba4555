/*
 * Plays a game server on a loopback TCP port for one client at a time. A single thread polls the
 * listener, the client and any connections still to be proven; received bytes collect in pending_,
 * cutFrames splits them into frames, and the registered replies answer those. Outgoing bytes pass
 * through writeAll, which either waits for the client or queues what it does not take. Test
 * threads and the serving thread share the state under mutex_, and changed_ wakes the waitFor
 * methods. The candidates belong to the serving thread alone until it is joined.
 */
#include "peer/GameServerPeer.h"

#include "peer/WireBytes.h"

#include "SocketClient/mina/core/MinaTime.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace peer {

namespace {

// A proof is a request header and a little more; anything longer is not one.
constexpr int32_t kMaxProofLength = 4096;
// Bounds the unproven connections held at once; a further one is closed without an answer.
constexpr size_t kMaxCandidates = 4;
constexpr std::chrono::seconds kProofTimeout{5};

} // namespace

GameServerPeer::GameServerPeer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The port is left at zero, so the system picks a free one and getsockname reads it back for
    // port_.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(wake_) != 0) {
        throw std::runtime_error("game server peer: cannot listen");
    }
    // Both ends are non-blocking: the draining loop in serve ends when the pipe is empty, and wake
    // does not hang when it is full.
    for (int end : wake_) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses the listener and the pipe at once.
    server_ = std::thread([this] { serve(); });
}

GameServerPeer::~GameServerPeer() {
    // The flag is set before the wake, so the thread sees it when poll returns. Descriptors are
    // closed only after the join, when nobody polls them any more.
    stopping_ = true;
    wake();
    server_.join();
    dropClient();
    for (const Candidate& candidate : candidates_) {
        ::close(candidate.fd);
    }
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

// Ends a running poll early. The byte has no meaning, and a failed write to a full pipe loses
// nothing, since the bytes already there wake the thread.
void GameServerPeer::wake() {
    char byte = 0;
    (void)!::write(wake_[1], &byte, 1);
}

void GameServerPeer::serve() {
    std::vector<pollfd> entries;
    while (!stopping_) {
        // Slots 0 to 2 are fixed as pipe, listener and client, and candidates follow from 3. The
        // client's slot starts at -1, which poll ignores.
        entries.assign({{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}, {-1, 0, 0}});
        {
            std::lock_guard<std::mutex> lock(mutex_);
            checkStall();
            // Writing is polled for only while something is queued, as a socket with room would
            // otherwise end every poll at once.
            const int events = ((!stalled_ && !clientGone_) ? POLLIN : 0) | (queued_.empty() ? 0 : POLLOUT);
            // With no events wanted the client stays out of the set, because poll reports a
            // hang-up even unasked and the loop would spin on it.
            if (client_ >= 0 && events != 0) {
                entries[2].fd = client_;
                entries[2].events = static_cast<short>(events);
            }
        }
        for (const Candidate& candidate : candidates_) {
            entries.push_back({candidate.fd, POLLIN, 0});
        }
        // The short timeout brings the loop back to checkStall, and to a changed stalled_, even
        // when no descriptor stirs.
        if (::poll(entries.data(), entries.size(), 20) <= 0) {
            continue;
        }
        if (entries[0].revents & POLLIN) {
            char drained[64];
            while (::read(wake_[0], drained, sizeof drained) > 0) {
            }
        }
        if (entries[1].revents & POLLIN) {
            // May append a candidate, which goes to the end, so the entries from slot 3 still
            // match their candidates.
            acceptClient();
        }
        if (entries[2].fd >= 0 && (entries[2].revents & POLLOUT)) {
            std::lock_guard<std::mutex> lock(mutex_);
            flush();
        }
        if (entries[2].fd >= 0 && (entries[2].revents & (POLLIN | POLLHUP | POLLERR))) {
            readClient();
        }
        // Walked backwards: a candidate done with is taken out where it stands.
        for (size_t i = entries.size(); i-- > 3;) {
            if (entries[i].revents != 0 && !readCandidate(candidates_[i - 3])) {
                candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(i - 3));
            }
        }
        const auto now = Clock::now();
        for (auto candidate = candidates_.begin(); candidate != candidates_.end();) {
            if (now - candidate->since > kProofTimeout) {
                refuse(*candidate);
                candidate = candidates_.erase(candidate);
            } else {
                ++candidate;
            }
        }
    }
}

void GameServerPeer::acceptClient() {
    const int accepted = ::accept(listener_, nullptr, nullptr);
    if (accepted < 0) {
        return;
    }
    bool proving = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        proving = static_cast<bool>(admission_);
    }
    // With an admission check set, the current client stays until the newcomer has proven itself;
    // without one the newcomer replaces it right away.
    if (proving) {
        if (candidates_.size() >= kMaxCandidates) {
            ::close(accepted);
            return;
        }
        candidates_.push_back({accepted, {}, Clock::now()});
        return;
    }
    // Takes the mutex itself, so it has to run before the lock below.
    dropClient();
    std::lock_guard<std::mutex> lock(mutex_);
    client_ = accepted;
    clientGone_ = false;
    pending_.clear();
    startTaking();
    // The count also serves as the number of the current connection, which sendOn compares.
    ++connections_;
    changed_.notify_all();
}

// Returns true while the proof is incomplete. False means the descriptor was closed or handed
// over, and the caller must remove the candidate without closing it again.
bool GameServerPeer::readCandidate(Candidate& candidate) {
    uint8_t block[4096];
    const ssize_t received = ::recv(candidate.fd, block, sizeof block, MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EINTR)) {
        return true;
    }
    if (received <= 0) {
        ::close(candidate.fd);
        return false;
    }
    candidate.pending.insert(candidate.pending.end(), block, block + received);
    // Four bytes of length and four of id are needed before anything can be judged.
    if (candidate.pending.size() < 8) {
        return true;
    }
    const int32_t length = WireBytes::readInt32(candidate.pending.data());
    if (length < 4 || length > kMaxProofLength) {
        refuse(candidate);
        return false;
    }
    // The length counts the id and the body but not itself: a length of 12 means 16 bytes in all,
    // with a body of 8.
    if (candidate.pending.size() < static_cast<size_t>(length) + 4) {
        return true;
    }
    PeerFrame first;
    first.id = WireBytes::readInt32(candidate.pending.data() + 4);
    first.body.assign(candidate.pending.begin() + 8, candidate.pending.begin() + 4 + length);
    std::function<bool(const PeerFrame&)> check;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        check = admission_;
    }
    // Outside the peer's lock: the check may ask the table, whose lock comes first on other paths.
    if (check && check(first)) {
        admit(candidate);
    } else {
        refuse(candidate);
    }
    return false;
}

// The proven connection takes the client's place; its first frame is handled as any other.
void GameServerPeer::admit(Candidate& candidate) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Not dropClient, which would lock the mutex again. It also empties pending_ and sets
    // clientGone_, so both are assigned after it.
    closeFd();
    client_ = candidate.fd;
    clientGone_ = false;
    pending_ = std::move(candidate.pending);
    startTaking();
    ++connections_;
    changed_.notify_all();
    // The proof and anything that arrived behind it are already in pending_, and no further read
    // may come to trigger their handling.
    cutFrames();
}

// Sends the refusal without waiting, so a peer that does not read cannot hold up the serving
// thread.
void GameServerPeer::refuse(Candidate& candidate) {
    std::vector<uint8_t> refusal;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        refusal = refusal_;
    }
    if (!refusal.empty()) {
        (void)!::send(candidate.fd, refusal.data(), refusal.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    ::shutdown(candidate.fd, SHUT_WR);
    ::close(candidate.fd);
}

void GameServerPeer::readClient() {
    uint8_t block[4096];
    // The test thread may close the client at any moment; the read holds the lock so it never
    // reads a descriptor being closed (or already reused). It does not block.
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked again under the lock, since a test may have closed or stalled the client after poll
    // returned.
    if (client_ < 0 || stalled_ || clientGone_) {
        return;
    }
    const ssize_t received = ::recv(client_, block, sizeof block, MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (received <= 0) {
        // The descriptor stays open, so writes to a client that closed only its sending side still
        // go out; it is closed when the client is dropped or replaced.
        clientGone_ = true;
    } else {
        pending_.insert(pending_.end(), block, block + received);
        cutFrames();
    }
    changed_.notify_all();
}

// Runs under the lock and handles as many complete frames as have arrived. Replies are called with
// the lock held, so they must not call methods of this peer that take it.
void GameServerPeer::cutFrames() {
    while (client_ >= 0 && pending_.size() >= 8) {
        const int32_t length = WireBytes::readInt32(pending_.data());
        // Judged from the length alone, before the body has arrived, so an oversized frame is not
        // collected first.
        if (badFrameReply_ && (length < 4 || length > maxFrameLength_)) {
            const std::vector<uint8_t> answer = badFrameReply_(length);
            writeAll(answer.data(), answer.size());
            closeFd();
            return;
        }
        if (length < 4 || pending_.size() < static_cast<size_t>(length) + 4) {
            return;
        }
        PeerFrame frame;
        frame.id = WireBytes::readInt32(pending_.data() + 4);
        frame.body.assign(pending_.begin() + 8, pending_.begin() + 4 + length);
        frame.at = now();
        // Removed before the answer is written, because writeAll can drop the client and empty
        // pending_.
        pending_.erase(pending_.begin(), pending_.begin() + 4 + length);
        auto reply = replies_.find(frame.id);
        // A reply for the id comes first, then the one for unknown ids; with neither, the frame is
        // only kept.
        const Reply* answering = reply != replies_.end() ? &reply->second : unknownReply_ ? &unknownReply_ : nullptr;
        if (answering != nullptr) {
            const std::vector<uint8_t> answer = (*answering)(frame);
            writeAll(answer.data(), answer.size());
        }
        // waitForFrames and the other frame queries see only what is kept here.
        if (keepFrames_) {
            frames_.push_back(std::move(frame));
        }
    }
    // A large frame's room goes with it.
    if (pending_.empty() && pending_.capacity() > 4096) {
        std::vector<uint8_t>().swap(pending_);
    }
}

// Under the lock. With write limits, what the client does not take at once waits in the queue, behind
// what waits there; without, the write waits for the client, so that a test's sender is held back.
void GameServerPeer::writeAll(const uint8_t* bytes, size_t length) {
    if (client_ < 0 || length == 0) {
        return;
    }
    // The lock is held while this write waits, so other calls on the peer wait with it.
    if (maxQueued_ == 0) {
        for (size_t sent = 0; client_ >= 0 && sent < length;) {
            const ssize_t count = ::send(client_, bytes + sent, length - sent, MSG_NOSIGNAL);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return;
            }
            sent += static_cast<size_t>(count);
        }
        return;
    }
    // Queued first and flushed from the front, so new bytes cannot overtake older ones.
    queued_.insert(queued_.end(), bytes, bytes + length);
    flush();
    // Only what is left after the flush counts: with a limit of 1000, 900 queued and 300 added, of
    // which 150 go out, 1050 remain and the client is dropped.
    if (client_ >= 0 && maxQueued_ > 0 && queued_.size() > maxQueued_) {
        dropStalled();
    } else if (!queued_.empty()) {
        // The thread may be in a poll that does not watch for writing; this makes it build its set
        // anew.
        wake();
    }
}

void GameServerPeer::flush() {
    size_t sent = 0;
    while (client_ >= 0 && sent < queued_.size()) {
        const ssize_t count = ::send(client_, queued_.data() + sent, queued_.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // The socket's buffer is full; the rest waits until poll reports room.
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        if (count <= 0) {
            queued_.clear(); // the client is gone; its reading side will tell
            break;
        }
        sent += static_cast<size_t>(count);
    }
    if (sent > 0) {
        queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(sent));
        // Counts what the socket accepted from the queue on this connection, which checkStall sets
        // against what is still unacknowledged.
        written_ += sent;
    }
    if (queued_.empty() && queued_.capacity() > 65536) {
        std::vector<uint8_t>().swap(queued_);
    }
}

// Restarts the stall count with each connection, so a new client is not judged by the bytes or the
// time of the last one.
void GameServerPeer::startTaking() {
    written_ = 0;
    taken_ = 0;
    takenAt_ = Clock::now();
}

// Drops a client that has stopped taking bytes for longer than the write timeout; a timeout of
// zero or less turns this off.
void GameServerPeer::checkStall() {
    if (client_ < 0 || writeTimeout_.count() <= 0) {
        return;
    }
    int unacknowledged = 0;
    if (::ioctl(client_, SIOCOUTQ, &unacknowledged) != 0) {
        unacknowledged = 0;
    }
    const size_t held = static_cast<size_t>(std::max(unacknowledged, 0));
    // SIOCOUTQ gives the bytes the other side has not acknowledged: with 5000 written and 1200
    // held, 3800 were taken. The guard keeps the unsigned difference from wrapping.
    const size_t taken = written_ > held ? written_ - held : 0;
    const auto now = Clock::now();
    // Progress restarts the clock, and so does having nothing outstanding; an idle client
    // therefore never times out.
    if (taken != taken_ || (queued_.empty() && held == 0)) {
        taken_ = taken;
        takenAt_ = now;
    } else if (now - takenAt_ > writeTimeout_) {
        dropStalled();
    }
}

void GameServerPeer::dropStalled() {
    closeFd();
    if (onStalled_) {
        // Called with the mutex held, so the callback must not call back into methods that lock
        // it.
        onStalled_();
    }
}

// Expects the lock to be held. Both buffers are emptied so that the next client gets none of the
// old one's bytes, and the waiters are woken to see clientGone_.
void GameServerPeer::closeFd() {
    if (client_ >= 0) {
        ::close(client_);
        client_ = -1;
    }
    clientGone_ = true;
    std::vector<uint8_t>().swap(pending_);
    std::vector<uint8_t>().swap(queued_);
    changed_.notify_all();
}

// Built on mina's millisecond clock, so times taken here can be compared with one another but are
// not readings of steady_clock itself.
std::chrono::steady_clock::time_point GameServerPeer::now() {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(mina::nowMillis()));
}

void GameServerPeer::setReply(int32_t id, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[id] = std::move(reply);
}

// An empty check turns admission off for new connections; candidates already waiting are then
// refused once their first frame is complete.
void GameServerPeer::setAdmission(std::function<bool(const PeerFrame& first)> check, std::vector<uint8_t> refusal) {
    std::lock_guard<std::mutex> lock(mutex_);
    admission_ = std::move(check);
    refusal_ = std::move(refusal);
}

// A maxQueued of zero makes writes wait for the client again.
void GameServerPeer::setWriteLimits(size_t maxQueued, Millis timeout) {
    std::lock_guard<std::mutex> lock(mutex_);
    maxQueued_ = maxQueued;
    writeTimeout_ = timeout;
}

void GameServerPeer::setOnStalled(std::function<void()> onStalled) {
    std::lock_guard<std::mutex> lock(mutex_);
    onStalled_ = std::move(onStalled);
}

void GameServerPeer::setKeepFrames(bool keep) {
    std::lock_guard<std::mutex> lock(mutex_);
    keepFrames_ = keep;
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
        // Reads the last eight bytes of the body, highest first, so a body of 20 bytes gives bytes
        // 12 to 19. A shorter body is read whole.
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

// Sends only while the given connection is still the current one, so an answer meant for an
// earlier client does not reach its successor.
void GameServerPeer::sendOn(int connection, const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (connections_ == connection) {
        writeAll(bytes.data(), bytes.size());
    }
}

// The cuts are ascending offsets into the bytes: ten bytes cut at 3 and 7 go out as 3, 4 and 3.
// The lock is free during the pauses, so other sends can fall between the pieces.
void GameServerPeer::sendSplit(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts, Millis pause) {
    size_t from = 0;
    for (size_t cut : cuts) {
        send(std::vector<uint8_t>(bytes.begin() + from, bytes.begin() + cut));
        from = cut;
        std::this_thread::sleep_for(pause);
    }
    send(std::vector<uint8_t>(bytes.begin() + from, bytes.end()));
}

// Stops the reading only; the connection stays open and unread bytes remain in the socket until
// reading resumes.
void GameServerPeer::setStalled(bool stalled) {
    std::lock_guard<std::mutex> lock(mutex_);
    stalled_ = stalled;
}

void GameServerPeer::closeClient() {
    dropClient();
}

void GameServerPeer::dropClient() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Without a client nothing changes, so clientGone_ is not set by a drop that found nobody.
    if (client_ >= 0) {
        closeFd();
    }
}

// Satisfied by an open descriptor, even if the client's end of stream was already seen;
// connected() is stricter.
bool GameServerPeer::waitForClient(Millis timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return client_ >= 0; });
}

// Counts clients taken since construction, replaced ones included, but not candidates still
// unproven or refused.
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

// Counts the kept frames with the id ahead of the first chat frame containing the marker, or
// returns -1 if no such frame was kept. The marker's own frame is not counted, even when id is
// 23000.
int GameServerPeer::framesBeforeChat(const std::string& marker, int32_t id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int before = 0;
    for (const PeerFrame& frame : frames_) {
        if (frame.id == 23000 && std::string(frame.body.begin(), frame.body.end()).find(marker) != std::string::npos) {
            return before;
        }
        before += frame.id == id ? 1 : 0;
    }
    return -1;
}

bool GameServerPeer::connected() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return client_ >= 0 && !clientGone_;
}

} // namespace peer
