#pragma once

#include <cstdint>

constexpr int SUIT_DIAMOND = 0;
constexpr int SUIT_CLUB = 1;
constexpr int SUIT_HEART = 2;
constexpr int SUIT_SPADE = 3;

// One card: suit, rank (ace is always 14) and the board cell it lies in (-1 when in no cell).
// Card lists hold these by value; identity is suit and rank, never the cell. Nothing derives from
// it and it is never deleted through a pointer, hence final with a non-virtual destructor; final
// also lets every call resolve statically, so the accessors inline into the hand rules.
class Poker final {
public:
    Poker(int type, int num, int pos) {
        setType(type);
        setNum(num);
        setPos(pos);
    }
    Poker(const Poker& other) = default;
    Poker(Poker&& other) = default;
    Poker& operator=(const Poker& other) = default;
    Poker& operator=(Poker&& other) = default;
    ~Poker() = default;

    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual int getNum() const { return num_; }
    virtual void setNum(int num) { num_ = num; }
    virtual int getPos() const { return pos_; }
    virtual void setPos(int pos) { pos_ = pos; }

private:
    int32_t type_ = 0;
    int32_t num_ = 0;
    int32_t pos_ = -1;
};
