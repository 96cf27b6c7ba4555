/*
 * Holds the one game connection's state: server address, request queue, current session, and the
 * two threads that work on them. Outside the destructor, its calls do not close a session
 * themselves: they store what is wanted, raise flags and wake the connecting thread, which acts on
 * its next pass. Incoming messages take the other way, through ManagerOutlet into
 * SocketResponseManager's queue. The order inside each call matters, because the threads may look
 * at the state between any two steps.
 */
#include "socket/RequestResponseManager.h"

#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IRequest.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"
#include "SocketClient/mina/core/filter/KeepAliveFilter.h"
#include "SocketClient/mina/core/filter/LoggingFilter.h"
#include "SocketClient/mina/core/filter/ProtocolCodecFilter.h"
#include "engine/Log.h"
#include "model/UserModel.h"
#include "platform/AndroidLog.h"
#include "socket/ResponseOutlet.h"
#include "socket/SocketResponseManager.h"
#include "socket/UserSyncRequest.h"
#include "socket/UserSyncResponse.h"

#include <utility>

namespace {

constexpr const char* kTag = "MINA";
constexpr int kPingInterval = 5000;
constexpr int kSilenceLimit = 100000;

mina::IRequest* getRequest(mina::IOSession* /*session*/) {
    if (!RequestResponseManager::getInstance()->needKeepAlive()) {
        return nullptr;
    }
    return new UserSyncRequest();
}

bool isResponse(mina::IOSession* /*session*/, void* message) {
    // The void pointer must have been made from an IResponse pointer, or the static cast is
    // invalid. The dynamic cast then gives null for every other kind of message.
    const auto* sync = dynamic_cast<const UserSyncResponse*>(static_cast<mina::IResponse*>(message));
    return sync != nullptr && sync->getType() == 2;
}

// Queues a message for the main thread while the keep-alive is on, and drops it otherwise. Stateless;
// lives for the whole process.
class ManagerOutlet : public ResponseOutlet {
public:
    void passOn(BaseResponse* response, mina::IOSession* session) override {
        if (!RequestResponseManager::getInstance()->needKeepAlive()) {
            delete response;
            return;
        }
        const long sessionId = session == nullptr ? -1 : session->getId();
        if (!SocketResponseManager::getInstance()->pushResponse(response, sessionId) && session != nullptr &&
            session->isConnected()) {
            // The main thread is not taking messages: the session ends, and its end is reported, rather
            // than the queue growing without bound.
            engine::Log::print("mina session %ld: messages wait for the main thread past %u or %zu bytes, closing",
                               sessionId, SocketResponseManager::kMaxQueuedResponses,
                               SocketResponseManager::kMaxQueuedResponseBytes);
            session->setState(mina::SessionState::CLOSING);
        }
    }
};

ManagerOutlet managerOutlet;

} // namespace

// The first call builds the manager and so starts its threads; another thread that calls in
// meanwhile waits until the constructor is done.
RequestResponseManager* RequestResponseManager::getInstance() {
    static RequestResponseManager instance;
    return &instance;
}

RequestResponseManager::RequestResponseManager() {
    // Both are used by this manager's threads until they are joined at exit: made first, they are
    // destroyed after it.
    SocketResponseManager::getInstance();
    UserModel::getInstance();
    ResponseOutlet::install(&managerOutlet);
    initConnector();
    // Both threads work through the manager pointer set by init(), so init() and the connector's
    // filters have to come before start().
    connectingThread_.init(this);
    responseThread_.init(this);
    responseThread_.toggle(true);
    responseThread_.start();
    connectingThread_.start();
}

// The stop flags go up before the interrupt count and the wake, so a handshake or queue wait that
// ends early finds them set. Only after both joins can the session and the queue be freed, as no
// thread of this manager uses them any more.
RequestResponseManager::~RequestResponseManager() {
    connectingThread_.stop();
    responseThread_.toggle(false);
    ++interrupts_;
    wakeConnectingThread();
    connectingThread_.join();
    responseThread_.join();
    if (mina::IOSession* session = takeSession()) {
        session->close();
        delete session;
    }
    clearRequest();
}

void RequestResponseManager::initConnector() {
    mina::IOFilterChain* chain = connector_.getFilterChain();
    chain->addLast("logging", std::make_unique<mina::LoggingFilter>());
    chain->addLast("keepAlive", std::make_unique<mina::KeepAliveFilter>(kPingInterval, kSilenceLimit, isResponse,
                                                                        getRequest));
    chain->addLast("codec", std::make_unique<mina::ProtocolCodecFilter>(&decoder_, &encoder_));
    // Only whole thousands survive: 2500 becomes 2.
    connector_.setConnectTimeout(static_cast<long>(connectTimeout_ / 1000));
}

void RequestResponseManager::addRequest(mina::IRequest* request) {
    // Logged before it is queued, because afterwards the connecting thread may already have taken
    // the request and freed it.
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "Add Request: %s", request->toString().c_str());
    requests_.add(request);
}

void RequestResponseManager::clearRequest() {
    for (mina::IRequest* request : requests_.drain()) {
        // The null elements queued as wake-ups need no check, since deleting null does nothing.
        delete request;
    }
}

void RequestResponseManager::setServer(const std::string& host, unsigned short port) {
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "setServer %s:%u", host.c_str(),
                                static_cast<unsigned>(port));
    // Has to precede the connect, because ManagerOutlet drops messages while the keep-alive is
    // off.
    startKeepAlive();
    {
        std::lock_guard<std::mutex> lock(addressMutex_);
        host_ = host;
        port_ = port;
    }
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "reconnectFromUser");
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "change Server");
    // Raised after the address is stored, so the pass that sees the flags connects to the new
    // server.
    connectingThread_.changeServerAndReconnect();
    wakeConnectingThread();
}

void RequestResponseManager::reconnectFromUser() {
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "reconnectFromUser");
    connectingThread_.reconnectFromUser();
    wakeConnectingThread();
}

// Only raises the flag: until the connecting thread lowers it, closing a session is not reported
// as a failure.
void RequestResponseManager::changeServer() {
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "change Server");
    connectingThread_.changeServerFromUser();
}

std::string RequestResponseManager::getHost() {
    std::lock_guard<std::mutex> lock(addressMutex_);
    return host_;
}

unsigned short RequestResponseManager::getPort() {
    std::lock_guard<std::mutex> lock(addressMutex_);
    return port_;
}

// A close that was asked for but not yet carried out already counts as disconnected, although
// session_ is still set.
bool RequestResponseManager::isConnected() {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    return session_ != nullptr && session_->isConnected() && !pauseClose_ && !resetClose_;
}

mina::IOSession* RequestResponseManager::getSession() {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    return session_;
}

void RequestResponseManager::setSession(mina::IOSession* session) {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    session_ = session;
}

// Empties session_ in the same locked step, so the caller alone is left to close and delete what
// it gets.
mina::IOSession* RequestResponseManager::takeSession() {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    mina::IOSession* session = session_;
    session_ = nullptr;
    return session;
}

bool RequestResponseManager::takeAskedClose(mina::IOSession*& session) {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    // Both flags are lowered before either is tested; one left raised would close the next session
    // too. The result can be true with a null session, when a close was asked for and none was
    // open.
    const bool pauseAsked = pauseClose_.exchange(false);
    const bool resetAsked = resetClose_.exchange(false);
    session = nullptr;
    if (!pauseAsked && !resetAsked) {
        return false;
    }
    std::swap(session, session_);
    return true;
}

long long RequestResponseManager::getNetworkDelay() {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    // Without a usable session the delay reads as 65535.
    if (session_ == nullptr || !session_->isConnected() || pauseClose_ || resetClose_) {
        return 0xFFFF;
    }
    return session_->getHeartbeatDelay();
}

void RequestResponseManager::onPause() {
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "mina onPause");
    pause_ = true;
    // Read before pauseClose_ goes up, since isConnected() answers false from then on and the
    // resume would not reconnect.
    const bool connected = isConnected();
    connectedAtPause_ = connected;
    if (connected) {
        clearRequest();
        pauseClose_ = true;
    }
    retireSessions();
    wakeConnectingThread();
}

void RequestResponseManager::onResume() {
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "mina onResume");
    pause_ = false;
    // Requests queued during the pause are dropped. This comes before the reconnect, as clearing
    // later would also remove its wake-up element.
    clearRequest();
    // The exchange uses the mark up, so one pause leads to at most one reconnect.
    if (connectedAtPause_.exchange(false)) {
        reconnectFromUser();
    }
}

void RequestResponseManager::reset() {
    {
        // The address goes before retireSessions() raises the interrupt count: connectSession()
        // reads them in the opposite order, so it cannot miss a reset and keep the old address.
        // Port 0 also keeps closeSession() from reporting a failure.
        std::lock_guard<std::mutex> lock(addressMutex_);
        host_.clear();
        port_ = 0;
    }
    setAutoReconnect(false);
    clearRequest();
    resetClose_ = true;
    // A resume that follows the reset must not bring the old connection back.
    connectedAtPause_ = false;
    stopKeepAlive();
    retireSessions();
    wakeConnectingThread();
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "mina reset");
}

void RequestResponseManager::retireSessions() {
    // A connect under way gives up, and what its session or the closed one still queued is dropped.
    ++interrupts_;
    // Takes the connector's next session id as the bound, so sessions made after this call are not
    // affected.
    SocketResponseManager::getInstance()->retireSessionsBefore(connector_.peekNextSid());
}

void RequestResponseManager::setAutoReconnect(bool on) {
    platform::AndroidLog::print(platform::AndroidLog::Verbose, kTag, "setAutoReconnect: %s", on ? "true" : "false");
    connectingThread_.setAutoReconnect(on);
}

// Callers raise their flags first, so the pass that this ends the wait for already sees them.
void RequestResponseManager::wakeConnectingThread() {
    // The queue wait takes the null element as "nothing came".
    requests_.add(nullptr);
}
