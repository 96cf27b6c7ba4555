#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/Command.h"
#include "net/RequestControllerObserver.h"
#include "peer/WebServicePeer.h"

namespace nettest {

using Json = nlohmann::ordered_json;

// What the system did, in the order it did it: observer calls, notifications, login outcomes.
class Events {
public:
    void add(const std::string& event);
    std::vector<std::string> all() const;
    bool contains(const std::string& event) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

Events& events();

// Every log line the system wrote (from any thread).
std::vector<std::string> logLines();

class RecordingObserver : public RequestControllerObserver {
public:
    explicit RecordingObserver(std::string name) : name_(std::move(name)) {}
    void requestResponsed(const Command* command, const Json& result, int flags, int serverTime) override;
    void requestFailed(const Command* command) override;

    std::vector<Json> results;
    std::vector<int> flags;

private:
    std::string name_;
};

peer::WebServicePeer& webPeer();

// A fresh pipeline pointed at the peer, an empty script, a fresh settings folder's state.
class NetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of the pump's web-service steps; pumpUntil repeats it until done (or the time-out).
    static void frame();
    static bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // Frames until a marker command queued now is answered (see testsupport::WebMarker).
    static void webBarrier();
    // Logs a user in with a scripted reply and answers its loading batch.
    static void loginAsGuest(int userId, const std::string& sessionId);
    // Method names of every command the peer received, in order (barrier markers left out).
    static std::vector<std::string> receivedMethods();
    static std::string writableFolder();
};

} // namespace nettest
