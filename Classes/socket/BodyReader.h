#pragma once

#include "model/Poker.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mina {
class IOBuffer;
}

// Takes a message's fields off the buffer without ever reading past the body: a field the body
// cannot hold is not read, yields zero and marks the body short; a card with an impossible suit,
// rank or cell marks it bad. Either way the message must not be applied.
class BodyReader {
public:
    BodyReader(mina::IOBuffer* buffer, int bodyLength);

    int8_t int8();
    int32_t int32();
    int64_t int64();
    // True exactly when the byte is 1.
    bool flag();
    std::string text();
    // An int8 count (negative reads as none) or an int32 count (below zero as none), refused when the
    // body left cannot hold that many entries of at least entryBytes each.
    int count8(int entryBytes);
    int count32(int entryBytes);
    // Suit, rank, cell.
    Poker placedCard();
    // Suit, rank; the cell is the given one.
    Poker bareCard(int cell);
    // A seat that must be one of the three server seats.
    int seat();

    bool ok() const { return !failed_; }
    const char* fault() const { return fault_; }
    int left() const { return left_; }

private:
    bool take(int bytes);
    int bounded(long long count, int entryBytes);
    void fail(const char* fault);
    Poker checked(int suit, int rank, int cell);

    mina::IOBuffer* buffer_;
    int left_;
    bool failed_ = false;
    const char* fault_ = "";
};
