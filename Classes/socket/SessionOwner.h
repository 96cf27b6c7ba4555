#pragma once

#include "SocketClient/mina/core/BlockingQueue.h"

#include <string>

namespace mina {
class IOConnector;
class IOSession;
class IRequest;
} // namespace mina

// What the connecting and response threads see of the one owner of the game-server connection: its
// session under the owner's mutex, the requests queued for it, and the main thread's wishes. The
// owner hands itself to its threads before it starts them and joins them before it goes.
class SessionOwner {
public:
    virtual ~SessionOwner() = default;

    virtual void lockSession() = 0;
    virtual void unlockSession() = 0;
    virtual mina::IOSession* getSession() = 0;
    virtual void setSession(mina::IOSession* session) = 0;
    virtual mina::IOSession* takeSession() = 0;
    virtual bool takeAskedClose(mina::IOSession*& session) = 0;
    virtual mina::IOConnector* getIOConnector() = 0;
    virtual mina::BlockingQueue<mina::IRequest*>* getRequestQueue() = 0;
    virtual void clearRequest() = 0;

    virtual std::string getHost() = 0;
    virtual unsigned short getPort() = 0;
    virtual int getConnectRetryCount() const = 0;
    virtual long long getConnectTimeout() const = 0;
    virtual int getInterruptCount() const = 0;
    virtual bool isOnPause() const = 0;
    virtual bool needKeepAlive() const = 0;
    virtual long long getNetworkDelay() = 0;

    virtual void startResponseHandlerThread() = 0;
    virtual void stopResponseHandlerThread() = 0;
};
