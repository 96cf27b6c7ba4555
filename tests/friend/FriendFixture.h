#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "net/NetTestSupport.h"

class FriendDialog;
class MessageDialog;

namespace friendtest {

using nettest::Json;
using nettest::webPeer;

constexpr int USER_ID = 4242;
constexpr const char* USER_NAME = "Me";
constexpr int CAPACITY = 50;

// A friend record as "Social" "loadFriend" sends it.
Json friendRow(int uid, const std::string& name, bool online = true, bool giftFlag = true);

// A guest logged in through the loopback web service, with the lobby's dialogs on a running scene
// of the phone's window, as the lobby layer holds them.
class FriendTest : public nettest::NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Scripts the login batch with these friends, then logs in.
    void loginWith(const Json& friends, const Json& extra = Json::object());
    // One frame: the web-service steps of the pump, then the engine's frame.
    void frame();
    bool framesUntil(const std::function<bool()>& done, int timeoutMs = 10000);
    // Frames until every running animation of both dialogs has ended.
    void settle();
    // The arguments of every command of that method the peer has received, in order.
    static std::vector<Json> sentArguments(const std::string& method);
    // A real press and release at the centre of the node.
    static void tap(engine::Node* node);
    static void tapAt(const engine::Vec2& world);
    static engine::Vec2 worldCentre(engine::Node* node);
    static std::string userFolder();
    static int coinSounds();

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    FriendDialog* friends = nullptr;
    MessageDialog* messages = nullptr;
};

} // namespace friendtest
