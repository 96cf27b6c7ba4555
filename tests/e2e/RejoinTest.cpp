// The user's connection drops in the middle of a hand and the user comes back: the dealer's snapshot
// rebuilds the table as the dealer holds it, and the hand plays on to its settlement.
#include "e2e/HandDriver.h"

#include <algorithm>

#include "common/NotificationDialog.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerNode.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "model/PlayerModel.h"
#include "socket/RequestResponseManager.h"

using namespace std::chrono_literals;

namespace {

using e2e::HandDriver;

// Fixture that reads the user's cards from both sides, the client's screen and the dealer's seat
// state, in one form so that the test can compare them directly.
class RejoinTest : public HandDriver {
protected:
    // The cards in the user's hand on screen, as suit * 100 + rank, sorted.
    std::vector<int> handOnScreen() const
    {
        std::vector<int> cards;
        for (const PokerNode* node : screen()->getUserPokers()) {
            cards.push_back(node->getPokerData().getType() * 100 + node->getPokerData().getNum());
        }
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    // Uses the same encoding as handOnScreen, so a card of suit 3 and rank 14 becomes 314 on both
    // sides. Sorting makes the comparison ignore card order, while a missing or doubled card still
    // shows.
    static std::vector<int> dealtTo(const peer::DealerPeer::SeatState& seat)
    {
        std::vector<int> cards;
        for (const auto& card : seat.dealt) {
            cards.push_back(card.suit * 100 + card.rank);
        }
        std::sort(cards.begin(), cards.end());
        return cards;
    }
};

TEST_F(RejoinTest, TheSnapshotRebuildsTheHandTheDealerHolds)
{
    options.deskConfigId = 71;
    options.botIds = {2001, 2002};
    options.seed = 11;
    options.turnMillis = 20000;
    openDealer(options);
    join();
    ASSERT_TRUE(startHand());
    ASSERT_TRUE(playUntilRound(3));

    int snapshots = 0;
    // Installed after the first join, so only snapshots handled from here on are counted. rfind
    // with position 0 can match only at the start of the text, which makes it a prefix test.
    MainGameManager::getInstance()->setHandlerListener([&](const std::string& call) {
        snapshots += call.rfind("snapshotResponsed", 0) == 0 ? 1 : 0;
    });
    dealer->wire().closeClient();
    // The client has to notice the drop by itself first; resetting earlier would end a connection
    // it still believed in.
    ASSERT_TRUE(pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); }));
    RequestResponseManager::getInstance()->reset();
    RequestResponseManager::getInstance()->setServer("127.0.0.1", dealer->port());
    // A count of exactly one means the rebuild came from a single snapshot. The null test stands
    // before getCanOperate because the layer may not exist while the table is being rebuilt.
    ASSERT_TRUE(pumpUntil([&] { return snapshots == 1 && screen() != nullptr && screen()->getCanOperate(); }));
    MainGameManager::getInstance()->setHandlerListener(nullptr);
    // One connection for the join and one for the return; a further reconnect along the way would
    // raise the count.
    EXPECT_EQ(dealer->wire().connections(), 2);
    frames(0.2f);

    EXPECT_EQ(dealer->round(), 3);
    const auto user = dealer->seat(modeltest::kUserId);
    EXPECT_EQ(handOnScreen(), dealtTo(user));
    for (int uid : {modeltest::kUserId, 2001, 2002}) {
        const auto differences = boardDifferences(dealer->seat(uid));
        EXPECT_TRUE(differences.empty()) << "uid " << uid << ": " << testing::PrintToString(differences);
    }
    const PlayerNode* seatNode = PlayerManager::getInstance()->getSeatNode(e2e::kUserSeat);
    ASSERT_NE(seatNode, nullptr);
    // The dealer counts in milliseconds and the seat node in seconds: with 18500 left at the
    // dealer, anything from 18.0 to 19.0 on screen passes.
    EXPECT_NEAR(seatNode->getLeftTime(), user.turnLeftMillis / 1000.0f, 0.5f);

    // The returning user closes the table's welcome-back notice and plays on.
    if (NotificationDialog* notice = screen()->getNotificationDialog(); notice->isVisible()) {
        notice->hide();
        frames(0.5f);
    }
    ASSERT_TRUE(finishHand(Play::Touches));
    EXPECT_TRUE(dealer->problems().empty()) << testing::PrintToString(dealer->problems());
    const auto hands = dealer->hands();
    // The interrupted hand must be settled once, as the same hand, and not be followed by another.
    ASSERT_EQ(hands.size(), 1u);
    for (const auto& seat : hands.back().seats) {
        const Player* player = PlayerModel::getInstance()->getPlayer(seat.uid);
        ASSERT_NE(player, nullptr) << "uid " << seat.uid;
        EXPECT_EQ(player->getCoinNum(), seat.chips) << "uid " << seat.uid;
    }
}

} // namespace
