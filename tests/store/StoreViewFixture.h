#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "net/NetTestSupport.h"
#include "peer/PurchaseVerifier.h"

class StoreDialog;

namespace storeview {

constexpr int USER_ID = 6060;
constexpr const char* BILLING_KEY = "store-view-billing-key";
constexpr int LOGIN_TIME = 1700000000;

// A guest logged in through the loopback web service, the billing side in the test JVM, a running
// scene on the phone's window and a server clock that moves only with advance().
class StoreViewTest : public nettest::NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void advance(int seconds) { clockMs_ += int64_t(seconds) * 1000; }
    static int serverNow();

    // One frame: the web-service steps of the pump, the store model's timers, the engine's frame.
    void frame();
    void frames(int count);
    bool framesUntil(const std::function<bool()>& done, int timeoutMs = 8000);

    // The lobby's dialogs on the scene, built from the store model as it is now.
    void buildLobbyDialogs();
    StoreDialog* lobbyStore() const;
    // A dialog's show, run to the end of its animation.
    void open(int hallDialog);

    // A real tap at a point of the node (fractions of its size).
    static void tap(engine::Node* node, float x = 0.5f, float y = 0.5f);
    static void backKey();
    // A real picture file at the path, standing for a finished download; removed after the test.
    void placePicture(const std::string& path);
    // The whole frame as drawn now.
    engine::Image render();
    void save(const std::string& name);
    // The drawn pixel at the centre of a node, against the pixel at a point of the screen.
    static bool differs(const engine::Image& frame, engine::Node* node, const engine::Vec2& reference);

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    peer::PurchaseVerifier verifier{BILLING_KEY, {{"chips_1", {499, 50000}}, {"daily_1", {199, 10000000}},
                                                  {"month_1", {999, 3000000}}, {"gift_1", {299, 1000000}}}};
    int64_t serverChips = 1000;

private:
    int64_t clockMs_ = 0;
    std::vector<std::string> placed_;
};

} // namespace storeview
