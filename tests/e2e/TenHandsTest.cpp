// Three seats play ten hands against the loopback dealer with a fixed seed: the client's requests
// stay legal, its boards show what was dealt and placed, and the chips add up after every hand.
#include "e2e/HandDriver.h"

#include <algorithm>

#include "model/PlayerModel.h"
#include "model/ResultRecordModel.h"

namespace {

using e2e::HandDriver;

class TenHandsTest : public HandDriver {
protected:
    // Where the client's stored record differs from the result the dealer sent: fouls, Fantasyland
    // and each comparison's row and scoop scores, matched by seat.
    std::vector<std::string> recordMismatches(const ResultRecord& record, const peer::DealerPeer::HandRecord& hand)
    {
        // One line of text is collected for each difference, so a failing hand reports all of them
        // together; an empty list means that the record agrees.
        std::vector<std::string> mismatches;
        for (const auto& result : hand.results) {
            // The dealer numbers seats its own way, so its seats, here and in the comparisons
            // below, are translated to client seats before anything is matched.
            const int seat = clientSeatOf(result.seat);
            const PlayerResultData* entry = nullptr;
            for (const PlayerResultData* candidate : record.getPlayerResults()) {
                // Keeps the entry found so far unless this candidate matches, so entry stays null
                // when no candidate has the seat.
                entry = candidate->getSeat() == seat ? candidate : entry;
            }
            const std::string who = "seat " + std::to_string(seat);
            if (entry == nullptr) {
                mismatches.push_back(who + " has no entry");
                // Without an entry there is nothing to read for this seat, and the next lines
                // would dereference null.
                continue;
            }
            const GameResultData stored = entry->getGameResult();
            if (stored.getIsFoul() != result.foul || stored.getIsFantasy() != result.fantasy) {
                mismatches.push_back(who + " foul or Fantasyland flag");
            }
            // Driven by the dealer's list: a comparison that only the client's record holds is not
            // reported here. A pair gives one line however many of its four scores differ.
            for (const auto& compare : result.compares) {
                const SingleCompareResuleData scores = entry->getCompareScore(clientSeatOf(compare.seat));
                if (scores.getTopScore() != compare.top || scores.getMiddleScore() != compare.middle ||
                    scores.getBottomScore() != compare.bottom || scores.getAllWinScore() != compare.scoop) {
                    mismatches.push_back(who + " against seat " + std::to_string(clientSeatOf(compare.seat)));
                }
            }
        }
        return mismatches;
    }
};

// Chips that the client's stored record moved in this hand, summed over its entries.
int64_t recordedChipSum(const ResultRecord& record)
{
    int64_t sum = 0;
    for (const PlayerResultData* entry : record.getPlayerResults()) {
        sum += entry->getGameResult().getCoinNum();
    }
    return sum;
}

// Pairs whose scores are not each other's negative in the client's record.
std::vector<std::string> unevenPairs(const ResultRecord& record)
{
    std::vector<std::string> uneven;
    for (const PlayerResultData* entry : record.getPlayerResults()) {
        for (const SingleCompareResuleData& compare : entry->getGameResult().getSingleCompareResule()) {
            for (const PlayerResultData* other : record.getPlayerResults()) {
                // If seat 0 holds +6 against seat 1, seat 1 must hold -6 against seat 0. When both
                // entries list each other, an uneven pair is reported from both sides, as "0 vs 1"
                // and "1 vs 0". A compared seat that has no entry in the record is passed over.
                if (other->getSeat() == compare.getCompareSeat() &&
                    other->getCompareScore(entry->getSeat()).getScore() != -compare.getScore()) {
                    uneven.push_back(std::to_string(entry->getSeat()) + " vs " + std::to_string(other->getSeat()));
                }
            }
        }
    }
    return uneven;
}

// Plays the hands in one session, so chips and stored records carry over from hand to hand. Each
// hand is checked against the dealer's own record right after it ends, and the totals over the run
// are checked after the loop.
TEST_F(TenHandsTest, EveryHandStaysLegalShowsItsBoardsAndAddsUp)
{
    options.deskConfigId = 71;
    options.botIds = {2001, 2002};
    options.seed = 7;
    options.turnMillis = 4000;
    checkBoardsEachRound = true;
    openDealer(options);
    join();
    int fantasyHands = 0;
    for (int hand = 1; hand <= 10; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        // Hands 3, 6 and 9 use Timer play and the other seven use Touches. A hand that fails to
        // finish ends the test, since the checks below need its result.
        ASSERT_TRUE(playHand(hand % 3 == 0 ? Play::Timer : Play::Touches));
        EXPECT_TRUE(dealer->problems().empty()) << testing::PrintToString(dealer->problems());
        // A copy of the newest hand, so the loops below work on one fixed record.
        const peer::DealerPeer::HandRecord dealt = dealer->hands().back();
        for (const auto& seat : dealt.seats) {
            const Player* player = PlayerModel::getInstance()->getPlayer(seat.uid);
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->getCoinNum(), seat.chips) << "uid " << seat.uid;
            // A full board has 13 cards, in rows of 3, 5 and 5.
            EXPECT_EQ(seat.board.size(), 13u);
            const auto differences = boardDifferences(seat);
            EXPECT_TRUE(differences.empty()) << testing::PrintToString(differences);
        }
        const ResultRecord* record = ResultRecordModel::getInstance()->getLastHandResultRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getPlayerResults().size(), 3u);
        EXPECT_TRUE(unevenPairs(*record).empty()) << testing::PrintToString(unevenPairs(*record));
        const auto mismatches = recordMismatches(*record, dealt);
        EXPECT_TRUE(mismatches.empty()) << testing::PrintToString(mismatches);
        // What one seat wins another loses, so only the dealer's fee is left in the sum: changes
        // of +570, -400 and -200 add up to -30 when the fee taken is 30.
        EXPECT_EQ(recordedChipSum(*record), -dealt.feeTaken);
        // Counts hands, not players: two users listed for the same hand still add 1.
        fantasyHands += dealt.fantasyUids.empty() ? 0 : 1;
    }
    EXPECT_TRUE(roundDifferences.empty()) << testing::PrintToString(roundDifferences);
    // The fixed seed has to bring at least one Fantasyland hand, or the run would pass without
    // having covered that case.
    EXPECT_GE(fantasyHands, 1);
    // One record for each hand played, so none was lost or stored twice.
    EXPECT_EQ(ResultRecordModel::getInstance()->getResultRecords().size(), 10u);
}

} // namespace
