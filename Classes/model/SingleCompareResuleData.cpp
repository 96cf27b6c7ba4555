/*
 * Fills a comparison through its setters, which store the arguments unchecked. They are virtual,
 * but a call made during construction runs this class's own version.
 */
#include "model/SingleCompareResuleData.h"

SingleCompareResuleData::SingleCompareResuleData(int compareUid, int compareSeat, int score, int topScore,
                                                 int middleScore, int bottomScore, int allWinScore,
                                                 int64_t coinNum)
{
    setCompareUid(compareUid);
    setCompareSeat(compareSeat);
    setScore(score);
    setTopScore(topScore);
    setMiddleScore(middleScore);
    setBottomScore(bottomScore);
    setAllWinScore(allWinScore);
    setCoinNum(coinNum);
}
