#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "net/NetTestSupport.h"

class MissionListItem;
class MissionListTab;

namespace missiontest {

using nettest::Json;
using nettest::webPeer;

constexpr int LOGIN_TIME = 1700000000;
constexpr int USER_ID = 4242;

// Mission records as the web service sends them.
Json mission(int id, int cur, int need, int state, int64_t reward = 1500, const std::string& desc = "Win 3 hands");
Json eventMission(int id, int state, int expire, bool showTime = true, const std::string& image = "");

// A guest logged in through the loopback web service, a running scene on the phone's window, and
// the server clock stepped by the test: it starts at the login reply's time and moves only with
// advance().
class MissionTest : public nettest::NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void advance(int seconds) { clockMs_ += int64_t(seconds) * 1000; }
    static int serverNow();

    // One frame: the web-service steps of the pump, then the engine's frame.
    void frame();
    bool framesUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // How many commands of that method the peer has received.
    static int sent(const std::string& method);
    // The arguments of every command of that method the peer has received, in order.
    static std::vector<Json> sentArguments(const std::string& method);

    // Straight into the model, as a load reply would.
    static void loadMissions(const std::vector<Json>& daily, const std::vector<Json>& event,
                             const std::vector<Json>& common, int dailyExpire);

    // A real tap at the centre of the node.
    static void tap(engine::Node* node);
    static int coinSounds();

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;

private:
    int64_t clockMs_ = 0;
};

} // namespace missiontest
