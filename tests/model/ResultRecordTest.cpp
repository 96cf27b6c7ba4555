/*
 * Checks the records of finished hands from the inside out: GameResultData sums the comparisons
 * with each opponent, PlayerResultData wraps that for one player, ResultRecord owns the players of
 * a hand and ResultRecordModel keeps the hands in order. The small builders above the tests make
 * these pieces and pass ownership on by moving them. Accessors on the records and the model return
 * plain pointers to entries that stay owned by their holder, so clearing or replacing ends their
 * use.
 */
#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "model/AccountData.h"
#include "model/GameResultData.h"
#include "model/PlayerResultData.h"
#include "model/ResultRecord.h"
#include "model/ResultRecordModel.h"

// Owners of raw entries must never be copied: a copy would delete the entries a second time.
static_assert(!std::is_copy_constructible_v<ResultRecord> && !std::is_copy_assignable_v<ResultRecord>);
static_assert(!std::is_copy_constructible_v<ResultRecordModel>);

namespace {

// Builds a comparison with one opponent, passing the same score twice and zeros for the next three
// values, so a test has to state only the score and chips it sums.
SingleCompareResuleData compare(int uid, int seat, int score, int64_t chips)
{
    return SingleCompareResuleData(uid, seat, score, score, 0, 0, 0, chips);
}

GameResultData resultAgainst(std::vector<SingleCompareResuleData> entries)
{
    return GameResultData(false, false, {1, 2, 3}, {0, 2, 4}, std::move(entries));
}

// Builds a player with one card. Without a result argument the player gets an empty one, which is
// enough for tests that look only at seats or names.
std::unique_ptr<PlayerResultData> entry(const char* name, int seat, GameResultData result = GameResultData())
{
    return std::make_unique<PlayerResultData>(name, "7", "", seat, std::vector<Poker>{Poker(3, 14, 0)},
                                              std::move(result));
}

// Builds a hand with one player per listed seat, in the order given, so tests can make list
// position and seat differ.
std::unique_ptr<ResultRecord> hand(int dealer, std::vector<int> seats)
{
    ResultRecord::PlayerResults results;
    for (int seat : seats) {
        results.push_back(entry("p", seat));
    }
    return std::make_unique<ResultRecord>(dealer, std::vector<AccountData>{AccountData(0, 2, 50)},
                                          std::move(results));
}

// The model is shared by all tests, so it is emptied on both sides: no test starts with old hands
// or leaves its own behind.
class ResultRecordModelTest : public ::testing::Test {
protected:
    void SetUp() override { ResultRecordModel::getInstance()->clearResultRecord(); }
    void TearDown() override { ResultRecordModel::getInstance()->clearResultRecord(); }
};

} // namespace

// The constructor adds up the entries: 6 - 2 = 4 points and 300 - 120 = 180 chips. Replacing the
// entries does not touch these totals; they change only when each reset method sums again.
TEST(GameResultDataTest, TotalsAreSumsAndOnlyFollowAReset)
{
    GameResultData empty(true, true, {}, {}, {});
    EXPECT_EQ(empty.getScore(), 0);
    EXPECT_EQ(empty.getCoinNum(), 0);

    GameResultData result = resultAgainst({compare(11, 0, 6, 300), compare(12, 1, -2, -120)});
    EXPECT_EQ(result.getScore(), 4);
    EXPECT_EQ(result.getCoinNum(), 180);

    // The chips exceed 32 bits, so the sum has to be kept in a 64-bit type.
    result.setSingleCompareResule({compare(11, 0, 1, 5'000'000'000LL)});
    EXPECT_EQ(result.getScore(), 4);
    EXPECT_EQ(result.getCoinNum(), 180);
    result.resetScore();
    result.resetCoinNum();
    EXPECT_EQ(result.getScore(), 1);
    EXPECT_EQ(result.getCoinNum(), 5'000'000'000LL);
}

// The list getter is used here to take a copy, while the lookup returns a pointer to the stored
// entry. The lookup goes by seat, and a seat without an entry gives null.
TEST(GameResultDataTest, EntryLookupReturnsTheEntryItselfAndCopiesStayApart)
{
    GameResultData result = resultAgainst({compare(11, 0, 6, 300), compare(12, 1, -2, -120)});
    EXPECT_EQ(result.getSingleCompareResult(2), nullptr);

    std::vector<SingleCompareResuleData> copy = result.getSingleCompareResule();
    // The change hits the copy, so summing again still gives 300 - 120 = 180.
    copy[0].setCoinNum(1);
    result.resetCoinNum();
    EXPECT_EQ(result.getCoinNum(), 180);

    SingleCompareResuleData* right = result.getSingleCompareResult(1);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getCompareUid(), 12);
    // This writes through to the stored entry. The total follows after the reset: 300 - 100 = 200.
    right->setCoinNum(-100);
    result.resetCoinNum();
    EXPECT_EQ(result.getCoinNum(), 200);

    // Copies are deep: changing the copy's entries leaves the original alone.
    GameResultData other = result;
    other.getSingleCompareResult(0)->setCoinNum(0);
    EXPECT_EQ(result.getSingleCompareResult(0)->getCoinNum(), 300);
}

// getCompareScore returns by value, so a missing seat cannot be null and yields an entry of zeros
// instead. Its seat reads 0 as well, which is also a real seat; callers can tell the two apart by
// the opponent id, 0 here against 11 for the real entry.
TEST(PlayerResultDataTest, CompareScoreIsACopyOrAllZero)
{
    PlayerResultData data("Ann", "3", "fb", 2, {}, resultAgainst({compare(11, 0, 6, 300)}));
    const SingleCompareResuleData left = data.getCompareScore(0);
    EXPECT_EQ(left.getCompareUid(), 11);
    EXPECT_EQ(left.getCoinNum(), 300);

    const SingleCompareResuleData none = data.getCompareScore(1);
    EXPECT_EQ(none.getCompareUid(), 0);
    EXPECT_EQ(none.getCompareSeat(), 0);
    EXPECT_EQ(none.getScore(), 0);
    EXPECT_EQ(none.getAllWinScore(), 0);
    EXPECT_EQ(none.getCoinNum(), 0);
}

// Hands are numbered from 1 to the number of records, and numbers outside that range give null. An
// empty model gives null for the last hand too.
TEST_F(ResultRecordModelTest, RecordsAreNumberedFromOneOldestFirst)
{
    ResultRecordModel* model = ResultRecordModel::getInstance();
    EXPECT_EQ(model->getLastHandResultRecord(), nullptr);
    EXPECT_EQ(model->getLastHandPlayerResult(2), nullptr);
    EXPECT_EQ(model->getResultRecord(1), nullptr);

    // The dealers run 0, 1, 2, 0 and so on. Hand 2 therefore has dealer 1, and hand 10, made with
    // dealer index 9, has dealer 0.
    for (int dealer = 0; dealer < 10; ++dealer) {
        model->addResultRecord(hand(dealer % 3, {0, 2}));
    }
    ASSERT_EQ(model->getResultRecords().size(), 10u);
    EXPECT_EQ(model->getResultRecord(0), nullptr);
    EXPECT_EQ(model->getResultRecord(11), nullptr);
    EXPECT_EQ(model->getResultRecord(-3), nullptr);
    EXPECT_EQ(model->getResultRecord(1), model->getResultRecords().front());
    EXPECT_EQ(model->getResultRecord(10), model->getLastHandResultRecord());
    EXPECT_EQ(model->getLastHandResultRecord()->getDealer(), 0);
    EXPECT_EQ(model->getResultRecord(2)->getDealer(), 1);

    model->clearResultRecord();
    EXPECT_TRUE(model->getResultRecords().empty());
    EXPECT_EQ(model->getLastHandResultRecord(), nullptr);
}

// The search covers the latest hand alone and goes by seat, not by position in the list.
TEST_F(ResultRecordModelTest, LastHandPlayerResultBySeat)
{
    ResultRecordModel* model = ResultRecordModel::getInstance();
    model->addResultRecord(hand(0, {0, 1, 2}));
    // Seat 2 comes first here, so the player sought is at index 0. Reading the list at index 2
    // would run past its two entries.
    model->addResultRecord(hand(1, {2, 0}));

    PlayerResultData* user = model->getLastHandPlayerResult(2);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user, model->getLastHandResultRecord()->getPlayerResults()[0]);
    // The right seat played the first hand but sat out the last one.
    EXPECT_EQ(model->getLastHandPlayerResult(1), nullptr);
    EXPECT_EQ(model->getLastHandPlayerResult(-1), nullptr);
}

// A record can be built without transfers, which leaves the account order empty. Setting new
// players replaces the list as a whole and does not append to it.
TEST(ResultRecordTest, TutorialRecordHasNoTransfersAndReplacingEntriesFreesTheOldOnes)
{
    ResultRecord::PlayerResults results;
    results.push_back(entry("Tom", 0));
    results.push_back(entry("You", 2));
    ResultRecord record(1, std::move(results));
    EXPECT_TRUE(record.getAccountOrder().empty());
    ASSERT_EQ(record.getPlayerResults().size(), 2u);
    EXPECT_EQ(record.getPlayerResults()[1]->getName(), "You");

    ResultRecord::PlayerResults replacement;
    replacement.push_back(entry("Kim", 1));
    // The record takes over the new entries and drops the old ones, so pointers read from it
    // earlier must not be used after this call.
    record.setPlayerResults(std::move(replacement));
    ASSERT_EQ(record.getPlayerResults().size(), 1u);
    EXPECT_EQ(record.getPlayerResults()[0]->getSeat(), 1);
}
