#pragma once

#include "SocketClient/mina/core/BlockingQueue.h"
#include "SocketClient/mina/core/IOConnector.h"
#include "socket/ConnectingThread.h"
#include "socket/RequestEncoder.h"
#include "socket/ResponseDecoder.h"
#include "socket/ResponseHandlerThread.h"
#include "socket/SessionOwner.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace mina {
class IOSession;
class IRequest;
} // namespace mina

// The one owner of the TCP connection to the game server. Its connecting thread connects, shakes
// hands, reconnects and hands queued requests to the session; its response thread passes received
// messages on towards the main thread. Nothing the main thread calls here waits on the network:
// closes asked for by a pause or a reset are carried out by the connecting thread, and a connect or
// handshake under way gives up as soon as one is asked for.
class RequestResponseManager : public SessionOwner {
public:
    static RequestResponseManager* getInstance();

    RequestResponseManager(const RequestResponseManager&) = delete;
    RequestResponseManager& operator=(const RequestResponseManager&) = delete;

    void addRequest(mina::IRequest* request);
    void clearRequest() override;
    void setServer(const std::string& host, unsigned short port);
    void reconnectFromUser();
    void changeServer();
    // Test seam: stalls setServer between its two flags.
    void setServerChangeStall(std::function<void()> stall) { connectingThread_.setServerChangeStall(std::move(stall)); }
    bool isConnected();
    mina::IOSession* getSession() override;
    mina::IOConnector* getIOConnector() override { return &connector_; }
    void lockSession() override { mutex_.lock(); }
    void unlockSession() override { mutex_.unlock(); }

    void onPause();
    void onResume();
    bool isOnPause() const override { return pause_; }
    void reset();
    void setAutoReconnect(bool on);

    void startKeepAlive() { keepAlive_ = true; }
    void stopKeepAlive() { keepAlive_ = false; }
    bool needKeepAlive() const override { return keepAlive_; }

    long long getNetworkDelay() override;
    void setConnectRetryCount(int count) { connectRetryCount_ = count; }
    void setConnectTimeout(long long millis) { connectTimeout_ = millis; }

    void initConnector();
    void startResponseHandlerThread() override {}
    void stopResponseHandlerThread() override {}
    void releaseConnector() {}

    // What the threads see of the server and of the main thread's wishes.
    std::string getHost() override;
    unsigned short getPort() override;
    int getConnectRetryCount() const override { return connectRetryCount_; }
    long long getConnectTimeout() const override { return connectTimeout_; }
    // Raised by a pause or a reset: a connect or handshake begun earlier gives up.
    int getInterruptCount() const override { return interrupts_; }
    // Consumed by the connecting thread: whether a pause or a reset has asked for a close since the
    // last look. The session to close is taken out in the same step, so that isConnected() never
    // reads true for it between the look and the close.
    bool takeAskedClose(mina::IOSession*& session) override;

    // Connecting thread, with the manager mutex held.
    void setSession(mina::IOSession* session) override;
    mina::IOSession* takeSession() override;
    mina::BlockingQueue<mina::IRequest*>* getRequestQueue() override { return &requests_; }
    // Lets the connecting thread's queue wait return at once.
    void wakeConnectingThread();

private:
    RequestResponseManager();
    ~RequestResponseManager() override;

    void retireSessions();

    mina::BlockingQueue<mina::IRequest*> requests_;
    std::mutex addressMutex_;
    std::string host_;
    unsigned short port_ = 0;
    std::atomic<int> connectRetryCount_{1};
    std::atomic<long long> connectTimeout_{8000};
    std::atomic<bool> keepAlive_{false};
    std::mutex sessionMutex_; // guards the pointer for readers off the connecting thread
    mina::IOSession* session_ = nullptr;
    std::recursive_mutex mutex_; // the manager mutex
    RequestEncoder encoder_;
    ResponseDecoder decoder_;
    mina::IOConnector connector_;
    std::atomic<bool> pause_{false};
    std::atomic<bool> connectedAtPause_{false};
    std::atomic<bool> pauseClose_{false};
    std::atomic<bool> resetClose_{false};
    std::atomic<int> interrupts_{0};
    ConnectingThread connectingThread_;
    ResponseHandlerThread responseThread_;
};
