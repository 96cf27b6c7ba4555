// One whole hand against the loopback dealer: the user arranges by touch, the dealer scores, and the
// client settles the chips on every seat and stores the hand.
#include "e2e/HandDriver.h"

#include "model/PlayerModel.h"
#include "model/ResultRecordModel.h"

namespace {

using e2e::HandDriver;

// The user's server seat: the boards and results land on the client's seats either way.
class WholeHandTest : public HandDriver, public testing::WithParamInterface<int> {};

TEST_P(WholeHandTest, SettlesTheChipsOfEverySeatAndStoresTheHand)
{
    options.userSeat = GetParam();
    options.botIds = {2001};
    options.turnMillis = 10000;
    openDealer(options);
    join();
    ASSERT_TRUE(playHand(Play::Touches));
    EXPECT_TRUE(dealer->problems().empty()) << testing::PrintToString(dealer->problems());

    const auto hands = dealer->hands();
    ASSERT_EQ(hands.size(), 1u);
    for (const auto& seat : hands[0].seats) {
        const Player* player = PlayerModel::getInstance()->getPlayer(seat.uid);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getCoinNum(), seat.chips) << "uid " << seat.uid;
        EXPECT_TRUE(boardDifferences(seat).empty()) << testing::PrintToString(boardDifferences(seat));
    }
    const ResultRecord* record = ResultRecordModel::getInstance()->getLastHandResultRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->getPlayerResults().size(), 2u);
    for (const PlayerResultData* entry : record->getPlayerResults()) {
        EXPECT_EQ(entry->getPoker().size(), 13u);
    }
}

INSTANTIATE_TEST_SUITE_P(UserSeats, WholeHandTest, testing::Values(0, 2));

} // namespace
