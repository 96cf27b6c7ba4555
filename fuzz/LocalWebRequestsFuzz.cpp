// Arbitrary requests through the local web service: an input that starts with "P" goes to its HTTP side
// as raw bytes on a connection of its own (head, length, chunks and the body's handling), any other is
// a body as the HTTP side hands it on (decoding, the nesting bound, parsing, login and every batch
// command). "@U" and "@S" in an input stand for a logged-in player's id and session, so that inputs
// reach the commands behind the session.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"

namespace {

struct Setup {
    Setup()
    {
        std::string error;
        store = localserver::LocalStore::open(":memory:", error);
        games = std::make_unique<localserver::LocalGameServer>(*store);
        web = std::make_unique<localserver::LocalWebService>(*store, *games, 0);
        const nlohmann::json login = nlohmann::json::parse(
            web->answer(R"({"tUri":"Login.processLogin","args":{"logintype":"1","deviceid":"fuzz"}})"));
        uid = std::to_string(login["result"]["userid"].get<int>());
        session = login["result"]["sessionid"].get<std::string>();
    }
    std::unique_ptr<localserver::LocalStore> store;
    std::unique_ptr<localserver::LocalGameServer> games;
    std::unique_ptr<localserver::LocalWebService> web;
    std::string uid;
    std::string session;
};

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The whole exchange: the input, the end of the client's side, then the answer to its end.
void overHttp(int port, const std::string& bytes)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        (void)!::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        char block[4096];
        pollfd entry{fd, POLLIN, 0};
        while (::poll(&entry, 1, 5000) > 0 && ::recv(fd, block, sizeof block, 0) > 0) {
        }
    }
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    std::string body(reinterpret_cast<const char*>(data), size);
    replaceAll(body, "@U", setup.uid);
    replaceAll(body, "@S", setup.session);
    if (!body.empty() && body[0] == 'P') {
        overHttp(setup.web->port(), body);
        return 0;
    }
    const std::string reply = setup.web->answer(body);
    if (!reply.empty() && nlohmann::json::parse(reply, nullptr, false).is_discarded()) {
        __builtin_trap(); // a reply the client could not read
    }
    return 0;
}
