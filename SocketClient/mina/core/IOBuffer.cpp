/*
 * Keeps the bytes in one block with a separate read and write offset, and turns numbers into
 * big-endian bytes and back whatever the byte order of the machine. Puts go through reserve, which
 * may grow the block, then copy and call advanceWrite; typed gets and getString go through take,
 * which does the bounds check and the counting. The write offset moves only in advanceWrite and
 * reset, so it stays equal to the size. Nothing here locks, so threads sharing a buffer must take
 * turns.
 */
#include "SocketClient/mina/core/IOBuffer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace mina {

namespace {

// The unsigned integer of the same width, through which values are split into bytes.
template <typename T>
using Bits = std::conditional_t<sizeof(T) == 1, uint8_t,
             std::conditional_t<sizeof(T) == 2, uint16_t,
             std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

// The copy through memcpy keeps the exact bit pattern, so floats and negative numbers can be
// shifted as plain unsigned integers.
template <typename T>
Bits<T> toBits(T value) {
    Bits<T> bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

template <typename T>
T fromBits(Bits<T> bits) {
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <typename T>
void storeBigEndian(char* at, T value) {
    Bits<T> bits = toBits(value);
    // Fills from the last byte backwards, lowest bits first: the int 0x01020304 is stored as 01 02
    // 03 04.
    for (int i = static_cast<int>(sizeof(T)) - 1; i >= 0; --i) {
        at[i] = static_cast<char>(bits & 0xFF);
        bits = static_cast<Bits<T>>(bits >> 8);
    }
}

template <typename T>
T loadBigEndian(const char* at) {
    Bits<T> bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        // The cast to uint8_t matters where char is signed: a byte such as 0xFF would otherwise
        // widen to a negative number and set all the higher bits.
        bits = static_cast<Bits<T>>((bits << 8) | static_cast<uint8_t>(at[i]));
    }
    return fromBits<T>(bits);
}

} // namespace

IOBuffer::IOBuffer(int capacity)
    : storage_(new char[std::max(capacity, 0)]), capacity_(std::max(capacity, 0)) {}

IOBuffer::~IOBuffer() = default;

void IOBuffer::checkWriteAutoExpansion(int count) {
    // Summed as long long, so that an offset near INT_MAX cannot overflow the int.
    const long long needed = static_cast<long long>(writeOffset_) + count;
    if (!autoExpansion_ || needed <= capacity_) {
        return;
    }
    // Doubles until the put fits: with capacity 10, 8 bytes written and 4 more to come, 12 are
    // needed and the block grows to 20. Starting from at least 1 keeps a buffer of capacity 0 from
    // doubling zero forever.
    long long grown = std::max(capacity_, 1) * 2LL;
    while (grown < needed) {
        grown *= 2;
    }
    if (grown > INT_MAX) {
        if (needed > INT_MAX) {
            throw std::bad_alloc();
        }
        grown = INT_MAX;
    }
    // Growing replaces the block, so a pointer taken earlier from getCharBuffer is no longer valid
    // after a put that grows.
    std::unique_ptr<char[]> larger(new char[grown]);
    std::memcpy(larger.get(), storage_.get(), static_cast<size_t>(writeOffset_));
    storage_ = std::move(larger);
    capacity_ = static_cast<int>(grown);
}

// False only when expansion is off and the bytes do not fit; the put is then dropped whole, with
// offsets and counters unchanged.
bool IOBuffer::reserve(int count) {
    checkWriteAutoExpansion(count);
    return static_cast<long long>(writeOffset_) + count <= capacity_;
}

void IOBuffer::advanceWrite(int count) {
    writeOffset_ += count;
    writeByteCount_ += count;
    size_ = std::max(size_, writeOffset_);
}

template <typename T>
void IOBuffer::reversePut(T value) {
    if (reserve(sizeof(T))) {
        storeBigEndian(storage_.get() + writeOffset_, value);
        advanceWrite(sizeof(T));
    }
}

template <typename T>
void IOBuffer::reversePutAt(T value, int offset) {
    // Bounded by the size, not the capacity: with 6 bytes written, an int fits at offset 2, while
    // offset 3 is ignored.
    if (offset >= 0 && static_cast<long long>(offset) + static_cast<long long>(sizeof(T)) <= size_) {
        storeBigEndian(storage_.get() + offset, value);
    }
}

bool IOBuffer::take(int count, int& from) {
    // Counted before the check, so a shortfall shows: getInt with 2 bytes left returns 0 and moves
    // the offset by 2, but adds 4 to the count.
    readByteCount_ += count;
    if (size_ - readOffset_ < count) {
        readOffset_ = size_;
        return false;
    }
    from = readOffset_;
    readOffset_ += count;
    return true;
}

template <typename T>
void IOBuffer::reverseGet(T& value) {
    int from = 0;
    value = take(sizeof(T), from) ? loadBigEndian<T>(storage_.get() + from) : T();
}

void IOBuffer::put(signed char value) { reversePut(value); }
void IOBuffer::putShort(short value) { reversePut(value); }
void IOBuffer::putInt(int value) { reversePut(value); }
void IOBuffer::putLong(long long value) { reversePut(value); }
void IOBuffer::putFloat(float value) { reversePut(value); }
void IOBuffer::putDouble(double value) { reversePut(value); }

void IOBuffer::putString(std::string value) {
    // The extra byte is the terminator that getString searches for; a zero inside the text would
    // end it early when read back.
    putRaw(value.c_str(), static_cast<int>(value.size()) + 1);
}

// The source must not lie inside this buffer's own block, because reserve may free that block
// before the copy.
void IOBuffer::putRaw(const char* bytes, int length) {
    if (length <= 0 || !reserve(length)) {
        return;
    }
    std::memcpy(storage_.get() + writeOffset_, bytes, static_cast<size_t>(length));
    advanceWrite(length);
}

void IOBuffer::putIntAt(int value, int offset) { reversePutAt(value, offset); }

signed char IOBuffer::get() {
    signed char value;
    reverseGet(value);
    return value;
}

short IOBuffer::getShort() {
    short value;
    reverseGet(value);
    return value;
}

int IOBuffer::getInt() {
    int value;
    reverseGet(value);
    return value;
}

long long IOBuffer::getLong() {
    long long value;
    reverseGet(value);
    return value;
}

float IOBuffer::getFloat() {
    int bits = getInt();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double IOBuffer::getDouble() {
    long long bits = getLong();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string IOBuffer::getString() {
    const char* begin = storage_.get() + readOffset_;
    const char* end = storage_.get() + size_;
    // The search stops at the size, so stale bytes beyond it are never taken for text.
    const char* zero = std::find(begin, end, '\0');
    const int length = static_cast<int>(zero - begin);
    int from = 0;
    // Without a terminator the text is cut short: the missing zero byte still counts as asked for.
    if (!take(length + 1, from)) {
        return std::string();
    }
    return std::string(begin, static_cast<size_t>(length));
}

int IOBuffer::peekInt() const {
    // Too few bytes give 0, just like a stored zero, so a caller that must tell them apart checks
    // the available bytes first, as FrameCutter::frameEnd does.
    if (size_ - readOffset_ < 4) {
        return 0;
    }
    return loadBigEndian<int>(storage_.get() + readOffset_);
}

void IOBuffer::discardReadBuffer(int count) {
    if (count > 0) {
        readOffset_ = static_cast<int>(std::min<long long>(static_cast<long long>(readOffset_) + count, size_));
    }
}

void IOBuffer::setReadOffset(int offset) {
    readOffset_ = std::clamp(offset, 0, size_);
}

// Keeps the block, its capacity and the expansion setting, so a reused buffer need not grow again.
void IOBuffer::reset() {
    readOffset_ = 0;
    writeOffset_ = 0;
    readByteCount_ = 0;
    writeByteCount_ = 0;
    size_ = 0;
}

} // namespace mina
