#include "peer/LoopbackHttpServer.h"

#include <chrono>

#include <httplib.h>

namespace peer {

LoopbackHttpServer::LoopbackHttpServer() : server_(std::make_unique<httplib::Server>()) {}

LoopbackHttpServer::~LoopbackHttpServer()
{
    stop();
}

void LoopbackHttpServer::start()
{
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The socket listens from bind on; early connections wait in its backlog.
}

void LoopbackHttpServer::stop()
{
    if (!thread_.joinable()) {
        return;
    }
    // A stop before the listen loop has begun is lost, and the loop would then never end.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server_->stop();
    thread_.join();
}

} // namespace peer
