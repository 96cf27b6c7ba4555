/*
 * Reads a message body field by field against a budget of remaining bytes, left_. Fixed-size
 * fields pass through take, while text and the counts check the budget themselves. The first
 * failure sticks: later reads leave the buffer alone and yield zero or empty values, so a caller
 * can read all its fields in a row and check ok() once at the end.
 */
#include "socket/BodyReader.h"

#include "SocketClient/mina/core/IOBuffer.h"

#include <cstring>

BodyReader::BodyReader(mina::IOBuffer* buffer, int bodyLength)
    : buffer_(buffer), left_(bodyLength < 0 ? 0 : bodyLength) {
    // The announced length is capped by what the buffer really holds: 40 announced with 25
    // available leaves a budget of 25.
    const int available = buffer->getSize() - buffer->getReadOffset();
    if (left_ > available) {
        left_ = available;
    }
}

void BodyReader::fail(const char* fault) {
    // Later faults are often mere results of the first, such as the rank 0 of a card after a short
    // read, so the first text is kept.
    if (!failed_) {
        failed_ = true;
        fault_ = fault;
    }
}

bool BodyReader::take(int bytes) {
    if (failed_ || left_ < bytes) {
        fail("body too short");
        return false;
    }
    left_ -= bytes;
    return true;
}

int8_t BodyReader::int8() {
    return take(1) ? static_cast<int8_t>(buffer_->get()) : 0;
}

int32_t BodyReader::int32() {
    return take(4) ? buffer_->getInt() : 0;
}

int64_t BodyReader::int64() {
    return take(8) ? buffer_->getLong() : 0;
}

bool BodyReader::flag() {
    return int8() == 1;
}

std::string BodyReader::text() {
    if (failed_) {
        return std::string();
    }
    const char* from = buffer_->getCharBuffer() + buffer_->getReadOffset();
    // The zero is searched for within the budget before getString runs, so a string can't run on
    // into bytes behind the body.
    const void* end = std::memchr(from, 0, static_cast<size_t>(left_));
    if (end == nullptr) {
        fail("text without its ending zero");
        return std::string();
    }
    const int length = static_cast<int>(static_cast<const char*>(end) - from);
    // The ending zero counts too: "abc" uses 4 bytes of the budget.
    left_ -= length + 1;
    return buffer_->getString();
}

int BodyReader::bounded(long long count, int entryBytes) {
    if (count <= 0 || failed_) {
        return 0;
    }
    // Stops a huge count before a caller loops or reserves by it. With 14 bytes left and 3 per
    // entry, 4 entries pass (12) and 5 fail (15). The product is a long long, so a large int32
    // count doesn't overflow it.
    if (count * entryBytes > left_) {
        fail("count larger than the body can hold");
        return 0;
    }
    return static_cast<int>(count);
}

int BodyReader::count8(int entryBytes) {
    return bounded(int8(), entryBytes);
}

int BodyReader::count32(int entryBytes) {
    return bounded(int32(), entryBytes);
}

Poker BodyReader::checked(int suit, int rank, int cell) {
    // Cell -1 is accepted besides 0 to 12. A bad card is still returned, so callers must look at
    // ok() before using it.
    if (suit < SUIT_DIAMOND || suit > SUIT_SPADE || rank < 2 || rank > 14 || cell < -1 || cell > 12) {
        fail("card out of range");
    }
    return Poker(suit, rank, cell);
}

Poker BodyReader::placedCard() {
    const int suit = int8();
    const int rank = int8();
    const int cell = int8();
    return checked(suit, rank, cell);
}

Poker BodyReader::bareCard(int cell) {
    const int suit = int8();
    const int rank = int8();
    return checked(suit, rank, cell);
}

int BodyReader::seat() {
    const int value = int8();
    if (value < 0 || value > 2) {
        fail("seat out of range");
    }
    return value;
}
