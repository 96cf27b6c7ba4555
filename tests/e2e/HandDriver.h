#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "peer/DealerPeer.h"
#include "table/TableFixture.h"

class MainGameLayer;

namespace e2e {

constexpr int kUserSeat = 2; // the user's client seat

// The table against the loopback dealer: the client connects, joins by the dealer's snapshot and
// plays whole hands, the user either by injected touches or by letting the turn timer place the cards.
class HandDriver : public tabletest::TableFixture {
protected:
    enum class Play { Touches, Timer };

    void SetUp() override;
    void TearDown() override;

    // Makes the dealer (once per test) and connects the client to it.
    void openDealer(const peer::DealerPeer::Options& options);
    // The client's table from the dealer's snapshot.
    void join();
    // One hand from its start to the end of its settlement; false when it stalled.
    bool playHand(Play play);
    // The parts of a hand: its start once the user is ready; the user's rounds by touch until the
    // given round's cards are in the user's hand; the rest of the hand and its settlement.
    bool startHand();
    bool playUntilRound(int round);
    bool finishHand(Play play);

    // One frame: the game-server steps of the pump, then the engine's frame.
    void frame();
    bool pumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20));
    void frames(float seconds);
    MainGameLayer* screen() const;
    int clientSeatOf(int serverSeat) const;
    // What a board on screen shows that differs from the dealer's board of that seat (empty: none).
    std::vector<std::string> boardDifferences(const peer::DealerPeer::SeatState& seat) const;

    std::unique_ptr<peer::DealerPeer> dealer;
    peer::DealerPeer::Options options;
    // When set, every time the user's cards are in hand the boards on screen are compared with the
    // dealer's (those of Fantasyland seats stay hidden until revealed), and what differs is kept here.
    bool checkBoardsEachRound = false;
    std::vector<std::string> roundDifferences;

    std::vector<int> seatUids() const;

private:
    bool handOver() const;
    void compareBoardsNow();
    void placeByTouch();
    void drag(int hand, int cell);
    std::vector<int> usedCells_;
    size_t handsBefore_ = 0;
    size_t recordsBefore_ = 0;
};

} // namespace e2e
