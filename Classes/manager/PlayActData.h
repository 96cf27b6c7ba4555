/*
 * Carries four integers as one value with plain accessors. The constructor and setters store what
 * they are given without range checks, so a caller must pass values its reader understands.
 */
#pragma once

// One queued row effect of a seat: the row, its hand category, its effect class and its royalty.
class PlayActData {
public:
    PlayActData(int row, int pokerType, int resultType, int typeScore)
        : row_(row), pokerType_(pokerType), resultType_(resultType), typeScore_(typeScore)
    {
    }
    virtual ~PlayActData() = default;
    // Copies are independent; since only copying is declared, a move also copies the four
    // integers.
    PlayActData(const PlayActData&) = default;
    PlayActData& operator=(const PlayActData&) = default;

    virtual int getRow() const { return row_; }
    virtual void setRow(int row) { row_ = row; }
    virtual int getPokerType() const { return pokerType_; }
    virtual void setPokerType(int pokerType) { pokerType_ = pokerType; }
    virtual int getResultType() const { return resultType_; }
    virtual void setResultType(int resultType) { resultType_ = resultType; }
    virtual int getTypeScore() const { return typeScore_; }
    virtual void setTypeScore(int typeScore) { typeScore_ = typeScore; }

private:
    int row_;
    int pokerType_;
    int resultType_;
    int typeScore_;
};
