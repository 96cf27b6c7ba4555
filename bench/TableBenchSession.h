#pragma once

#include <functional>

#include "peer/GameServerPeer.h"
#include "peer/WebServicePeer.h"

namespace engine {
class Director;
} // namespace engine
class MainGameLayer;

namespace tablebench {

constexpr int kUserId = 1000;
constexpr int kOtherIds[] = {2001, 2002};
constexpr int kDeskConfig = 11; // a public three-seat desk
constexpr float kFrame = 1.0f / 60;

// The client side of a table session, headless on the stepped clock: the table models with one desk
// configuration, a 1024 x 614 window, the web-service peer answering the players' profiles, and the
// frame pump's server steps. The game server is a loopback peer the caller owns.
class TableBenchSession {
public:
    TableBenchSession();
    ~TableBenchSession();
    TableBenchSession(const TableBenchSession&) = delete;
    TableBenchSession& operator=(const TableBenchSession&) = delete;

    bool connect(unsigned short port);
    // After the server's snapshot: the table screen is up and is the running scene.
    bool enterTable();

    // One of the user's hand cards dragged onto a cell of the user's board by injected touches.
    void drag(int hand, int cell);
    // The OK button; true once the game server has the submit.
    bool submit(const peer::GameServerPeer& server);

    // One frame of the running app: the pump's server steps, then every scheduled call and action.
    void update(float dt);
    // Advances the stepped clock by this much.
    void frames(float seconds);
    // Frames until done or the time limit of wall time.
    bool pumpUntil(const std::function<bool()>& done, int limitSeconds = 20);

    MainGameLayer* screen() const;

private:
    peer::WebServicePeer web_;
    engine::Director* director_ = nullptr;
};

} // namespace tablebench
