#pragma once

#include <functional>
#include <string>

#include "peer/GameServerPeer.h"
#include "table/TableFixture.h"

class MainGameLayer;
class MainGameManager;
class NotificationDialog;

namespace faults {

constexpr int kDeskId = 77;
constexpr int kOther = 2001;
constexpr int kStake = 100;
constexpr int64_t kChips = 5000;
constexpr int32_t kSubmitRequest = 15000;

// The table against the loopback game server, headless on the stepped clock: the user (server
// seat 0) and one opponent (server seat 1) in the first deal of a hand, and the way back to the
// table after the connection is lost.
class FaultTable : public tabletest::TableFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame: the game-server steps of the pump, then the engine's frame.
    void frame();
    // Frames until done, giving the socket threads real time between them; false after 10 s.
    bool pumpUntil(const std::function<bool()>& done);
    void frames(float seconds);

    // Joined by an idle snapshot, then the hand start and the first deal to both seats, until the
    // user may arrange his five cards.
    void joinAndDeal();
    // The session's keep-alive ping and silence limit, in ms, for the session now connected.
    void shortenKeepAlive(long long interval, long long timeout);

    // Frames with this id that the server had received before a chat line the client sends now:
    // the client's one write queue puts all it sent before ahead of the line. -1 when the line never came.
    int receivedBeforeMarker(int32_t id);

    // Closes the connection from the server's side and waits for the table's connection notice.
    void dropAndWaitForTheNotice();

    MainGameLayer* screen() const;
    NotificationDialog* notice() const;
    bool noticeShown(int type) const;
    // Presses the Reconnect button of the connection notice, waits for the next connection and its
    // handshake, then sends the snapshot of the idle desk; false when any step did not happen.
    bool rejoin();
    // No card on any board or in the user's hand, nothing to arrange, the desk between hands.
    void expectCleanIdleTable(const std::string& when);

    peer::GameServerPeer server;
    MainGameManager* controller = nullptr;
};

} // namespace faults
