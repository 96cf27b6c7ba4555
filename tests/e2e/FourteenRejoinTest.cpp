// The user comes back to a fourteen-card hand before arranging it: the dealer's snapshot carries the
// user's fourteen dealt cards, and the table opens the arrangement with all of them.
#include "e2e/HandDriver.h"

#include <algorithm>

#include "gamescene/FantasyLayer.h"
#include "gamescene/MainGameLayer.h"
#include "manager/MainGameManager.h"
#include "model/PlayerModel.h"
#include "socket/RequestResponseManager.h"

namespace {

using e2e::HandDriver;

class FourteenRejoinTest : public HandDriver {
protected:
    // Folds a card into one number, suit times 100 plus rank, so suit 3 rank 14 becomes 314 and
    // ranks stay clear of the next suit. The overload below builds the same key from the dealer's
    // card type, so the two lists compare directly; sorting drops the order, which may differ
    // between dealer, model and screen.
    static std::vector<int> sorted(const std::vector<Poker>& cards)
    {
        std::vector<int> out;
        for (const Poker& card : cards) {
            out.push_back(card.getType() * 100 + card.getNum());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<int> sorted(const std::vector<peer::ServerMessages::PlacedCard>& cards)
    {
        std::vector<int> out;
        for (const auto& card : cards) {
            out.push_back(card.suit * 100 + card.rank);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(FourteenRejoinTest, TheUserFindsAllFourteenCardsOnTheArrangementAfterReturning)
{
    options.deskConfigId = 73;
    options.fourteen = true;
    options.botIds = {2001, 2002};
    options.seed = 9;
    // A full minute to arrange outlasts each of the waits below, which give up after 20 s, so the
    // turn timer should not submit the cards before the user is back.
    options.fantasyTurnMillis = 60000;
    openDealer(options);
    join();
    ASSERT_TRUE(startHand());
    ASSERT_TRUE(pumpUntil([] { return MainGameManager::isFantasyVisible(); }));

    int snapshots = 0;
    // Set after join(), so the snapshot that opened the table is not counted and the one after the
    // reconnect brings the count to 1.
    MainGameManager::getInstance()->setHandlerListener([&](const std::string& call) {
        snapshots += call.rfind("snapshotResponsed", 0) == 0 ? 1 : 0;
    });
    dealer->wire().closeClient();
    ASSERT_TRUE(pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); }));
    RequestResponseManager::getInstance()->reset();
    RequestResponseManager::getInstance()->setServer("127.0.0.1", dealer->port());
    // The arrangement was already open before the drop, so its visibility alone proves nothing;
    // the counted snapshot shows that the new connection delivered the hand.
    ASSERT_TRUE(pumpUntil([&] { return snapshots == 1 && MainGameManager::isFantasyVisible(); }));
    MainGameManager::getInstance()->setHandlerListener(nullptr);

    const auto dealt = sorted(dealer->seat(modeltest::kUserId).dealt);
    ASSERT_EQ(dealt.size(), 14u);
    EXPECT_EQ(sorted(PlayerModel::getInstance()->getUser()->getPokerDealt()), dealt);
    EXPECT_EQ(sorted(screen()->getFantasyLayer()->getArrangement().getHand()), dealt);

    ASSERT_TRUE(finishHand(Play::Timer));
    EXPECT_TRUE(dealer->problems().empty()) << testing::PrintToString(dealer->problems());
}

} // namespace
