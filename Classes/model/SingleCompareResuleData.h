/*
 * Holds the figures of one comparison as a plain value that can be copied and moved freely. Each
 * figure is stored on its own: none is computed from the others, so changing a part such as the
 * top score leaves the overall score as it was. PlayerResultData::getCompareScore picks an entry
 * by its seat and returns a default-made object when nothing matches.
 */
#pragma once

#include <cstdint>

// One player's result against one opponent; scores and chips from the record owner's side.
class SingleCompareResuleData final {
public:
    // Has to be spelled out, since declaring the constructor below stops the compiler from
    // supplying one, and getCompareScore needs it for a miss.
    SingleCompareResuleData() = default;
    SingleCompareResuleData(int compareUid, int compareSeat, int score, int topScore, int middleScore,
                            int bottomScore, int allWinScore, int64_t coinNum);
    SingleCompareResuleData(const SingleCompareResuleData&) = default;
    SingleCompareResuleData(SingleCompareResuleData&&) = default;
    SingleCompareResuleData& operator=(const SingleCompareResuleData&) = default;
    SingleCompareResuleData& operator=(SingleCompareResuleData&&) = default;
    ~SingleCompareResuleData() = default;

    virtual int getCompareUid() const { return compareUid_; }
    virtual void setCompareUid(int value) { compareUid_ = value; }
    virtual int getCompareSeat() const { return compareSeat_; }
    // getCompareScore searches by this value, and of two entries with the same seat it finds just
    // the first.
    virtual void setCompareSeat(int value) { compareSeat_ = value; }
    virtual int getScore() const { return score_; }
    virtual void setScore(int value) { score_ = value; }
    virtual int getTopScore() const { return topScore_; }
    virtual void setTopScore(int value) { topScore_ = value; }
    virtual int getMiddleScore() const { return middleScore_; }
    virtual void setMiddleScore(int value) { middleScore_ = value; }
    virtual int getBottomScore() const { return bottomScore_; }
    virtual void setBottomScore(int value) { bottomScore_ = value; }
    virtual int getAllWinScore() const { return allWinScore_; }
    virtual void setAllWinScore(int value) { allWinScore_ = value; }
    virtual int64_t getCoinNum() const { return coinNum_; }
    virtual void setCoinNum(int64_t value) { coinNum_ = value; }

private:
    int32_t compareUid_ = 0;
    int32_t compareSeat_ = 0;
    int32_t score_ = 0;
    int32_t topScore_ = 0;
    int32_t middleScore_ = 0;
    int32_t bottomScore_ = 0;
    int32_t allWinScore_ = 0;
    // Twice as wide as the scores, so a chip amount above 2147483647 still fits.
    int64_t coinNum_ = 0;
};
