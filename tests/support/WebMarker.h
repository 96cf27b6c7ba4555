#pragma once

#include <atomic>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/RequestController.h"
#include "net/RequestControllerObserver.h"
#include "peer/WebServicePeer.h"

namespace testsupport {

// The marker command of a web-service barrier. One worker posts the batches in the order they were
// queued and their replies are dispatched in that order, so once a marker queued now is answered,
// every command queued before it has reached the peer and been answered: an absence checked after
// it is an absence, however slow the machine. Records of what the peer received leave it out by its
// method. Whatever the peer answers, it was answered. It lives as long as the process, since a
// request can outlive a test that failed.
class WebMarker final : public RequestControllerObserver {
public:
    static constexpr const char* kMethod = "marker";

    static void queue()
    {
        instance().answered_ = false;
        RequestController::getInstance()->addCommand(&instance(), "User", kMethod, nlohmann::ordered_json::object());
    }
    static bool answered() { return instance().answered_; }

    // Every batch command the peer received, in order, the markers left out.
    static std::vector<nlohmann::ordered_json> commandsReceived(const peer::WebServicePeer& peer)
    {
        std::vector<nlohmann::ordered_json> commands;
        for (const peer::WebServicePeer::Received& request : peer.received()) {
            if (!request.json.is_object() || !request.json.contains("args") ||
                !request.json["args"].contains("commands")) {
                continue;
            }
            for (const auto& command : request.json["args"]["commands"]) {
                if (command.value("method", "") != kMethod) {
                    commands.push_back(command);
                }
            }
        }
        return commands;
    }

    void requestResponsed(const Command*, const nlohmann::ordered_json&, int, int) override { answered_ = true; }
    void requestFailed(const Command*) override { answered_ = true; }

private:
    static WebMarker& instance()
    {
        static WebMarker* const marker = new WebMarker();
        return *marker;
    }

    std::atomic<bool> answered_{false};
};

} // namespace testsupport
