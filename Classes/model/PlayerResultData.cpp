/*
 * Builds one player's entry by moving the given strings and cards into place, and finds the
 * comparison with one opponent by a linear search on the seat.
 */
#include "model/PlayerResultData.h"

#include <utility>

PlayerResultData::PlayerResultData(std::string name, std::string icon, std::string facebookId, int seat,
                                   std::vector<Poker> poker, GameResultData gameResult)
    : name_(std::move(name)), icon_(std::move(icon)), facebookId_(std::move(facebookId)), seat_(seat),
      poker_(std::move(poker)), gameResult_(std::move(gameResult))
{
}

SingleCompareResuleData PlayerResultData::getCompareScore(int seat) const
{
    for (const SingleCompareResuleData& entry : gameResult_.getSingleCompareResule()) {
        if (entry.getCompareSeat() == seat) {
            return entry;
        }
    }
    // The default object's own seat is 0, so after a miss for seat 2 getCompareSeat answers 0, not
    // 2.
    return SingleCompareResuleData();
}
