/*
 * Holds the outcome of one hand for one player: the foul and fantasy flags, two type lists, the
 * comparison entries and two stored totals. The full constructor computes both totals from the
 * entries; afterwards they are plain values that the setters may overwrite. Code that replaces or
 * edits entries must call resetScore() and resetCoinNum() itself to bring the totals back in line.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "model/SingleCompareResuleData.h"

// One player's result of one hand. The totals are sums of the entries, recomputed only on request.
class GameResultData final {
public:
    GameResultData() = default;
    GameResultData(bool isFoul, bool isFantasy, std::vector<int> pokerType, std::vector<int> typeScore,
                   std::vector<SingleCompareResuleData> results);
    GameResultData(const GameResultData&) = default;
    GameResultData(GameResultData&&) = default;
    GameResultData& operator=(const GameResultData&) = default;
    GameResultData& operator=(GameResultData&&) = default;
    ~GameResultData() = default;

    virtual bool getIsFoul() const { return isFoul_; }
    virtual void setIsFoul(bool value) { isFoul_ = value; }
    virtual bool getIsFantasy() const { return isFantasy_; }
    virtual void setIsFantasy(bool value) { isFantasy_ = value; }
    virtual std::vector<int> getPokerType() const { return pokerType_; }
    virtual void setPokerType(std::vector<int> value) { pokerType_ = std::move(value); }
    virtual std::vector<int> getTypeScore() const { return typeScore_; }
    virtual void setTypeScore(std::vector<int> value) { typeScore_ = std::move(value); }
    virtual int getScore() const { return score_; }
    // Overwrites the stored total and leaves the entries alone; the next resetScore() discards the
    // value.
    virtual void setScore(int value) { score_ = value; }
    virtual int64_t getCoinNum() const { return coinNum_; }
    virtual void setCoinNum(int64_t value) { coinNum_ = value; }
    // Hands out a copy, so edits to it don't reach the record; getSingleCompareResult() gives
    // access to the entry itself.
    virtual std::vector<SingleCompareResuleData> getSingleCompareResule() const { return results_; }
    virtual void setSingleCompareResule(std::vector<SingleCompareResuleData> value) { results_ = std::move(value); }

    void resetScore();
    void resetCoinNum();
    // The entry inside the record (not a copy), valid until the list is replaced; null when none.
    SingleCompareResuleData* getSingleCompareResult(int clientSeat);

private:
    bool isFoul_ = false;
    bool isFantasy_ = false;
    std::vector<int> pokerType_;
    std::vector<int> typeScore_;
    int32_t score_ = 0;
    // Kept at 64 bits, so unlike the score the coin sum is not narrowed.
    int64_t coinNum_ = 0;
    std::vector<SingleCompareResuleData> results_;
};
