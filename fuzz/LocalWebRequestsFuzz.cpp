// Arbitrary request bodies through the local web service's handling, as its HTTP side hands them on:
// decoding, the nesting bound, parsing, login and every batch command. "@U" and "@S" in an input stand
// for a logged-in player's id and session, so that inputs reach the commands behind the session.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    std::string body(reinterpret_cast<const char*>(data), size);
    replaceAll(body, "@U", setup.uid);
    replaceAll(body, "@S", setup.session);
    const std::string reply = setup.web->answer(body);
    if (!reply.empty() && nlohmann::json::parse(reply, nullptr, false).is_discarded()) {
        __builtin_trap(); // a reply the client could not read
    }
    return 0;
}
