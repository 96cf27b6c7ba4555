/*
 * Builds one player's hand result and derives its score and coin totals from the comparison
 * entries, which can also be looked up by seat.
 */
#include "model/GameResultData.h"

#include <utility>

GameResultData::GameResultData(bool isFoul, bool isFantasy, std::vector<int> pokerType,
                               std::vector<int> typeScore, std::vector<SingleCompareResuleData> results)
    : isFoul_(isFoul), isFantasy_(isFantasy), pokerType_(std::move(pokerType)),
      typeScore_(std::move(typeScore)), results_(std::move(results))
{
    // Both sums read results_, so they run here, after the initializer list has filled it.
    resetScore();
    resetCoinNum();
}

void GameResultData::resetScore()
{
    // Summed wide: the scores come off the wire, and a wrapped total must not be undefined.
    int64_t total = 0;
    for (const SingleCompareResuleData& entry : results_) {
        total += entry.getScore();
    }
    // Narrowed once, after the whole sum: entries scoring 3, -6 and 1 give -2.
    score_ = static_cast<int32_t>(total);
}

void GameResultData::resetCoinNum()
{
    coinNum_ = 0;
    for (const SingleCompareResuleData& entry : results_) {
        coinNum_ += entry.getCoinNum();
    }
}

SingleCompareResuleData* GameResultData::getSingleCompareResult(int clientSeat)
{
    // The first match wins; a later entry with the same seat is not returned.
    for (SingleCompareResuleData& entry : results_) {
        if (entry.getCompareSeat() == clientSeat) {
            return &entry;
        }
    }
    return nullptr;
}
