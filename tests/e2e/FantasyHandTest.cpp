// Fourteen-card hands against the loopback dealer: at a fourteen-card desk everybody gets fourteen
// cards at once, and at a pineapple desk a Fantasyland user does while the others play their rounds.
// The user lets the turn timer arrange them on the Fantasyland screen.
#include "e2e/HandDriver.h"

#include <algorithm>

#include "model/PlayerModel.h"
#include "model/ResultRecordModel.h"

namespace {

using e2e::HandDriver;

class FantasyHandTest : public HandDriver {
protected:
    void expectSettledAndShown()
    {
        EXPECT_TRUE(dealer->problems().empty()) << testing::PrintToString(dealer->problems());
        const auto hands = dealer->hands();
        ASSERT_EQ(hands.size(), 1u);
        for (const auto& seat : hands.back().seats) {
            const Player* player = PlayerModel::getInstance()->getPlayer(seat.uid);
            ASSERT_NE(player, nullptr) << "uid " << seat.uid;
            EXPECT_EQ(player->getCoinNum(), seat.chips) << "uid " << seat.uid;
            EXPECT_EQ(seat.board.size(), 13u) << "uid " << seat.uid;
            const auto& fantasy = hands.back().fantasyUids;
            const bool fourteenCards =
                options.fourteen || std::find(fantasy.begin(), fantasy.end(), seat.uid) != fantasy.end();
            EXPECT_EQ(seat.discards.size(), fourteenCards ? 1u : 4u) << "uid " << seat.uid;
            const auto differences = boardDifferences(seat);
            EXPECT_TRUE(differences.empty()) << "uid " << seat.uid << ": " << testing::PrintToString(differences);
        }
        EXPECT_NE(ResultRecordModel::getInstance()->getLastHandResultRecord(), nullptr);
    }
};

TEST_F(FantasyHandTest, AtAFourteenCardDeskEverySeatArrangesFourteenCards)
{
    options.deskConfigId = 73;
    options.fourteen = true;
    options.botIds = {2001, 2002};
    options.seed = 5;
    openDealer(options);
    join();
    ASSERT_TRUE(playHand(Play::Timer));
    expectSettledAndShown();
    // Nobody goes to Fantasyland from a fourteen-card desk.
    for (int uid : {modeltest::kUserId, 2001, 2002}) {
        EXPECT_FALSE(dealer->seat(uid).inFantasy);
    }
}

TEST_F(FantasyHandTest, AFantasylandUserArrangesWhileTheOthersPlayTheirRounds)
{
    options.deskConfigId = 71;
    options.botIds = {2001, 2002};
    options.seed = 3;
    options.fantasyUids = {modeltest::kUserId};
    openDealer(options);
    join();
    ASSERT_TRUE(playHand(Play::Timer));
    expectSettledAndShown();
    EXPECT_EQ(dealer->hands().back().fantasyUids, std::vector<int>{modeltest::kUserId});
}

} // namespace
