#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace peer {

// A frame the peer received, with the time its last byte came in.
struct PeerFrame {
    int32_t id = 0;
    std::vector<uint8_t> body;
    std::chrono::steady_clock::time_point at;
};

// Loopback stand-in of the game server: listens on 127.0.0.1 (a free port), serves one client at a
// time, records every frame it receives, answers frames by id as scripted, and on cue writes raw
// bytes (split at chosen offsets), stops reading, or closes the connection. With write limits set,
// writes never wait on the client: what it does not take at once waits in the connection's queue.
class GameServerPeer {
public:
    using Reply = std::function<std::vector<uint8_t>(const PeerFrame& received)>;
    using Millis = std::chrono::milliseconds;

    GameServerPeer();
    ~GameServerPeer();
    GameServerPeer(const GameServerPeer&) = delete;
    GameServerPeer& operator=(const GameServerPeer&) = delete;

    unsigned short port() const { return port_; }
    // The peers' clock: the one of the client's socket threads, so that a test stepping it moves both.
    static std::chrono::steady_clock::time_point now();

    // Every later frame with this id is answered by the bytes the reply gives (none when empty).
    void setReply(int32_t id, Reply reply);
    void clearReply(int32_t id);
    // Frames whose id has no reply of its own get this one (none is sent while it is unset).
    void setUnknownReply(Reply reply);
    // A frame length that cannot be (under 4 or over maxLength) gets these bytes and the client is
    // dropped; while unset the peer waits for more bytes, as a stalled stream would.
    void setBadFrameReply(int32_t maxLength, std::function<std::vector<uint8_t>(int32_t length)> reply);
    // The game server's greetings: the ping handshake answered with 10001 (the request time echoed),
    // the keep-alive ping with a heartbeat answer 11001 of type 2.
    void answerPing(int isInDesk);
    void answerSync();
    // A connection must prove whom it speaks for with its first frame before it takes the client's
    // place: one the check refuses, or that sends no frame in time, gets the refusal and is closed, and
    // the client it would have replaced stays. Unset, every new connection replaces the client.
    void setAdmission(std::function<bool(const PeerFrame& first)> check, std::vector<uint8_t> refusal);
    // Writes go to a queue that the peer's thread sends as the client reads. A client with more than
    // maxQueued bytes waiting, or with bytes waiting (in the queue or in the socket) and none taken
    // for the time-out, has stopped reading: it is dropped and onStalled is called (under the peer's
    // lock). Unset (maxQueued 0), a write waits until the client has taken every byte.
    void setWriteLimits(size_t maxQueued, Millis timeout);
    void setOnStalled(std::function<void()> onStalled);
    // Received frames are kept for frames() and the waits (the default), or only handled.
    void setKeepFrames(bool keep);

    // Writes the bytes to the current client in one write.
    void send(const std::vector<uint8_t>& bytes);
    // Writes them only while the client is the one of that connection (connections() when it came);
    // bytes made for a client that has gone are dropped, never given to the next one.
    void sendOn(int connection, const std::vector<uint8_t>& bytes);
    // Writes the bytes in pieces cut at the offsets, pausing between the pieces.
    void sendSplit(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts, Millis pause);
    // Stops (or resumes) reading from the client, so that its sends back up.
    void setStalled(bool stalled);
    void closeClient();

    bool waitForClient(Millis timeout);
    // True once the peer has accepted at least this many connections in all.
    bool waitForConnections(int count, Millis timeout);
    bool waitForFrames(size_t count, Millis timeout);
    // True once the client has closed its side (the peer read the end of the stream).
    bool waitForClientGone(Millis timeout);

    std::vector<PeerFrame> frames() const;
    std::vector<PeerFrame> framesWithId(int32_t id) const;
    // A barrier's count: the frames with this id received before the first chat request (23000)
    // that holds the marker text; -1 while no such line has come. Requests leave a client in the
    // order they were queued, so a marker queued after an action proves what the action sent.
    int framesBeforeChat(const std::string& marker, int32_t id) const;
    // Lock-free, so that a caller holding a lock that the peer's replies take may ask.
    int connections() const { return connections_; }
    // A client is connected and has not closed its side.
    bool connected() const;

private:
    using Clock = std::chrono::steady_clock;
    // A connection that has yet to prove whom it speaks for.
    struct Candidate {
        int fd = -1;
        std::vector<uint8_t> pending;
        Clock::time_point since;
    };

    void serve();
    void acceptClient();
    void readClient();
    void cutFrames();
    void writeAll(const uint8_t* bytes, size_t length);
    void flush(); // under the lock
    void checkStall(); // under the lock
    void startTaking(); // under the lock: a new client has taken nothing yet
    void dropStalled(); // under the lock
    void closeFd(); // under the lock
    void dropClient();
    // False once the candidate is done with (admitted or closed).
    bool readCandidate(Candidate& candidate);
    void admit(Candidate& candidate);
    void refuse(Candidate& candidate);
    void wake();

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    unsigned short port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int client_ = -1;
    std::atomic<int> connections_{0};
    bool clientGone_ = false;
    bool stalled_ = false;
    std::vector<uint8_t> pending_;
    std::vector<uint8_t> queued_; // written when the client takes them
    // What the client has taken: the bytes the socket accepted, less those it still holds unacknowledged.
    // The socket's buffer grows to megabytes, so bytes it accepts say nothing of a client reading.
    size_t written_ = 0;
    size_t taken_ = 0;
    Clock::time_point takenAt_; // the last time the client took bytes, or had none waiting
    size_t maxQueued_ = 0; // 0: no bound
    Millis writeTimeout_{0}; // 0: none
    std::function<void()> onStalled_;
    bool keepFrames_ = true;
    std::vector<PeerFrame> frames_;
    std::function<bool(const PeerFrame& first)> admission_;
    std::vector<uint8_t> refusal_;
    std::vector<Candidate> candidates_; // the server thread's own
    std::map<int32_t, Reply> replies_;
    Reply unknownReply_;
    int32_t maxFrameLength_ = 0;
    std::function<std::vector<uint8_t>(int32_t length)> badFrameReply_;
    std::atomic<bool> stopping_{false};
    std::thread server_;
};

} // namespace peer
