/*
 * Posts JSON requests to the web service on the loopback address and unwraps the replies. login()
 * supplies the player whose id and session call() then sends with each command, and both go
 * through post().
 */
#include "BatchClient.h"

#include <httplib.h>

#include "peer/WebServicePeer.h"

namespace localtest {

namespace {

// Decodes in place through objects and arrays at any depth; keys stay as they came.
void decodeStrings(BatchClient::Json& node)
{
    if (node.is_string()) {
        node = peer::WebServicePeer::urlDecode(node.get<std::string>());
    } else if (node.is_structured()) {
        for (BatchClient::Json& child : node) {
            decodeStrings(child);
        }
    }
}

} // namespace

BatchClient::Json BatchClient::post(const Json& request) const
{
    httplib::Client client("127.0.0.1", port_);
    const auto reply =
        client.Post(peer::WebServicePeer::PATH, peer::WebServicePeer::urlEncode(request.dump()), "application/json");
    // No reply gives null and unreadable JSON a discarded value instead of an exception; neither
    // is an object, so the result is null.
    const Json body = reply ? Json::parse(reply->body, nullptr, false) : Json();
    Json result = body.is_object() && body.contains("result") ? body["result"] : Json();
    decodeStrings(result);
    return result;
}

BatchClient::Player BatchClient::login(const std::string& device) const
{
    const Json reply = post({{"tUri", "Login.processLogin"}, {"args", {{"logintype", "1"}, {"deviceid", device}}}});
    return {reply.value("userid", -1), reply.value("sessionid", "")};
}

BatchClient::Reply BatchClient::call(const Player& player, const std::string& name, const Json& args) const
{
    // "Table/list" splits into "Table" and "list".
    const size_t slash = name.find('/');
    const Json batch = post({{"tUri", "Command.sendCommand"},
                             {"args",
                              {{"version", "7"},
                               {"client", "1"},
                               {"userid", std::to_string(player.uid)},
                               {"sessionid", player.session},
                               {"commands",
                                {{{"cid", "c"},
                                  {"class", name.substr(0, slash)},
                                  {"method", name.substr(slash + 1)},
                                  {"args", args}}}}}}});
    // post() has already taken off the outer "result"; this one belongs to the batch and is keyed
    // by the command's cid, "c".
    if (!batch.is_object() || !batch.contains("result") || !batch["result"].is_object()) {
        return {Json(), -1};
    }
    return {batch["result"]["c"], batch.value("noticeevent", -1)};
}

} // namespace localtest
