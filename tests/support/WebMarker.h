#pragma once

#include <atomic>

#include <nlohmann/json.hpp>

#include "net/RequestController.h"
#include "net/RequestControllerObserver.h"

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
