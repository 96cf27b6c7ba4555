#pragma once

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace peer {

// An HTTP server on a free 127.0.0.1 port, served from its own thread once its routes are set.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& server() { return *server_; }
    // Binds and begins serving; call once, after the routes are set.
    void start();
    // Ends the listen loop and joins its thread; later calls do nothing.
    void stop();
    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

} // namespace peer
