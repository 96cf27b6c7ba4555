/*
 * Pins down the byte layout and bookkeeping of mina::IOBuffer through its public calls. A put
 * stores a value, bytesOf shows the stored bytes and a get takes the value out again, so a put and
 * a get that are wrong in the same way still fail on the bytes. The other tests follow the
 * offsets, byte counts and capacity through growth, refused writes, back-patching, reset and reads
 * that run short. Each test builds its own buffers, so no state passes between them.
 */
#include "SocketClient/mina/core/IOBuffer.h"
#include "socket/SocketTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using mina::IOBuffer;
using sockettest::bytesOf;

namespace {

// Expansion is on here, so a put past the capacity grows the storage; the test of refused puts
// builds its buffer directly instead.
std::unique_ptr<IOBuffer> grownBuffer(int capacity = 128) {
    auto buffer = std::make_unique<IOBuffer>(capacity);
    buffer->setAutoExpansion(true);
    return buffer;
}

// In one row, put writes into a fresh buffer, bytes is the exact content expected, and
// expectReadBack consumes the value from that same buffer.
struct Encoding {
    const char* name;
    std::function<void(IOBuffer&)> put;
    std::vector<uint8_t> bytes;
    std::function<void(IOBuffer&)> expectReadBack;
};

} // namespace

TEST(IOBufferTest, EncodesEveryWidthBigEndianAndReadsItBack) {
    const std::vector<Encoding> table = {
        {"int8 -1", [](IOBuffer& b) { b.put(-1); }, {0xFF}, [](IOBuffer& b) { EXPECT_EQ(b.get(), -1); }},
        {"int16 -2", [](IOBuffer& b) { b.putShort(-2); }, {0xFF, 0xFE},
         [](IOBuffer& b) { EXPECT_EQ(b.getShort(), -2); }},
        {"int32 1", [](IOBuffer& b) { b.putInt(1); }, {0, 0, 0, 1}, [](IOBuffer& b) { EXPECT_EQ(b.getInt(), 1); }},
        {"int32 11000", [](IOBuffer& b) { b.putInt(11000); }, {0, 0, 0x2A, 0xF8},
         [](IOBuffer& b) { EXPECT_EQ(b.getInt(), 11000); }},
        {"int64 2^32", [](IOBuffer& b) { b.putLong(4294967296LL); }, {0, 0, 0, 1, 0, 0, 0, 0},
         [](IOBuffer& b) { EXPECT_EQ(b.getLong(), 4294967296LL); }},
        {"int64 -2", [](IOBuffer& b) { b.putLong(-2); }, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE},
         [](IOBuffer& b) { EXPECT_EQ(b.getLong(), -2); }},
        {"float 1.0", [](IOBuffer& b) { b.putFloat(1.0f); }, {0x3F, 0x80, 0, 0},
         [](IOBuffer& b) { EXPECT_EQ(b.getFloat(), 1.0f); }},
        {"float -0.1", [](IOBuffer& b) { b.putFloat(-0.1f); }, {0xBD, 0xCC, 0xCC, 0xCD},
         [](IOBuffer& b) { EXPECT_EQ(b.getFloat(), -0.1f); }},
        {"double 1.0", [](IOBuffer& b) { b.putDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0},
         [](IOBuffer& b) { EXPECT_EQ(b.getDouble(), 1.0); }},
        {"empty string", [](IOBuffer& b) { b.putString(""); }, {0},
         [](IOBuffer& b) { EXPECT_EQ(b.getString(), ""); }},
        {"string ab", [](IOBuffer& b) { b.putString("ab"); }, {0x61, 0x62, 0},
         [](IOBuffer& b) { EXPECT_EQ(b.getString(), "ab"); }},
        {"string with its own zero", [](IOBuffer& b) { b.putString(std::string("a\0b", 3)); },
         {0x61, 0, 0x62, 0}, [](IOBuffer& b) { EXPECT_EQ(b.getString(), "a"); }},
        {"raw", [](IOBuffer& b) { b.putRaw("\x01\x80", 2); }, {0x01, 0x80},
         [](IOBuffer& b) { EXPECT_EQ(b.get(), 1); EXPECT_EQ(b.get(), -128); }},
    };
    for (const Encoding& encoding : table) {
        SCOPED_TRACE(encoding.name);
        auto owned_buffer = grownBuffer();
        IOBuffer& buffer = *owned_buffer;
        encoding.put(buffer);
        EXPECT_EQ(bytesOf(buffer), encoding.bytes);
        EXPECT_EQ(buffer.getSize(), static_cast<int>(encoding.bytes.size()));
        EXPECT_EQ(buffer.getWriteByteCount(), buffer.getSize());
        encoding.expectReadBack(buffer);
        // getString stops at the first zero byte, so this row leaves the b and the last zero
        // unread and its read offset cannot reach the size.
        if (std::string(encoding.name) != "string with its own zero") {
            EXPECT_EQ(buffer.getReadOffset(), buffer.getSize());
            EXPECT_EQ(buffer.getReadByteCount(), buffer.getSize());
        }
    }
}

TEST(IOBufferTest, GrowsByDoublingUntilTheBytesFit) {
    struct Growth {
        int capacity;
        int filled;
        int appended;
        int expected;
    };
    // Doubling starts from the present capacity: 4 holding 4 and taking 13 needs 17, so it goes 8,
    // 16, 32. The third row fills 128 exactly and must not grow; the first goes one byte over and
    // ends at 256.
    const Growth table[] = {{128, 128, 1, 256}, {4, 4, 13, 32}, {128, 127, 1, 128}, {8, 0, 100, 128}};
    for (const Growth& g : table) {
        SCOPED_TRACE(testing::Message() << g.capacity << " holding " << g.filled << " + " << g.appended);
        auto owned_buffer = grownBuffer(g.capacity);
        IOBuffer& buffer = *owned_buffer;
        const std::string filler(static_cast<size_t>(g.filled + g.appended), 'x');
        buffer.putRaw(filler.data(), g.filled);
        buffer.putRaw(filler.data(), g.appended);
        EXPECT_EQ(buffer.getCapacity(), g.expected);
        EXPECT_EQ(buffer.getSize(), g.filled + g.appended);
    }
}

TEST(IOBufferTest, WithoutAutoExpansionAPutPastTheCapacityIsRefused) {
    IOBuffer buffer(4);
    // The int fills all four bytes, so the single byte after it finds no room and must leave the
    // size alone.
    buffer.putInt(7);
    buffer.put(1);
    EXPECT_EQ(buffer.getSize(), 4);
    EXPECT_EQ(buffer.getCapacity(), 4);
}

TEST(IOBufferTest, BackPatchesALengthWithoutMovingAnything) {
    auto owned_buffer = grownBuffer();
    IOBuffer& buffer = *owned_buffer;
    buffer.putInt(4);
    // Restarting the count after the four-byte placeholder makes it cover the body alone, while
    // the write offset goes on from 4.
    buffer.resetWriteByteCount();
    buffer.putRaw("123456789", 9);
    // The value comes first, the position second: 9 counted bytes plus 4 gives 13, stored big
    // endian at 0 to 3, so byte 3 holds 0x0D.
    buffer.putIntAt(buffer.getWriteByteCount() + 4, 0);
    EXPECT_EQ(buffer.getSize(), 13);
    EXPECT_EQ(buffer.getWriteOffset(), 13);
    EXPECT_EQ(bytesOf(buffer)[3], 0x0D);
    // An int at 10 would need bytes 10 to 13, but only 0 to 12 are written.
    buffer.putIntAt(1, 10); // would run past the written bytes
    EXPECT_EQ(buffer.getSize(), 13);
    EXPECT_EQ(bytesOf(buffer)[12], '9');
}

TEST(IOBufferTest, PeekDiscardAndResetKeepTheirOffsets) {
    auto owned_buffer = grownBuffer(4);
    IOBuffer& buffer = *owned_buffer;
    // The length is passed because the text holds zeros; eleven bytes also make the buffer of 4
    // grow, which the capacity check after the reset relies on.
    buffer.putRaw("\0\0\0\x05\0\0\0\x09\0\0\0", 11);
    EXPECT_EQ(buffer.peekInt(), 5);
    EXPECT_EQ(buffer.peekInt(), 5);
    EXPECT_EQ(buffer.getInt(), 5);
    buffer.setReadOffset(0);
    buffer.discardReadBuffer(3);
    // Only the getInt counts: peeking, moving the offset and discarding add nothing. The next int
    // then starts at byte 3 and reads 05 00 00 00.
    EXPECT_EQ(buffer.getReadByteCount(), 4);
    EXPECT_EQ(buffer.getInt(), 0x05000000);
    const int grown = buffer.getCapacity();
    buffer.reset();
    buffer.put(2);
    EXPECT_EQ(buffer.getWriteOffset(), 1);
    EXPECT_EQ(buffer.getReadOffset(), 0);
    EXPECT_EQ(buffer.getCapacity(), grown);
}

TEST(IOBufferTest, GetsAtAShortfallYieldZeroAndNeverLeaveTheWrittenBytes) {
    const std::vector<std::pair<const char*, std::function<void(IOBuffer&)>>> gets = {
        {"int16", [](IOBuffer& b) { EXPECT_EQ(b.getShort(), 0); }},
        {"int32", [](IOBuffer& b) { EXPECT_EQ(b.getInt(), 0); }},
        {"int64", [](IOBuffer& b) { EXPECT_EQ(b.getLong(), 0); }},
        {"float", [](IOBuffer& b) { EXPECT_EQ(b.getFloat(), 0.0f); }},
        {"double", [](IOBuffer& b) { EXPECT_EQ(b.getDouble(), 0.0); }},
        {"string without its zero", [](IOBuffer& b) { EXPECT_EQ(b.getString(), ""); }},
    };
    for (const auto& get : gets) {
        SCOPED_TRACE(get.first);
        // The storage holds more than was written, so a read past the size would find bytes.
        auto owned_buffer = grownBuffer(128);
        IOBuffer& buffer = *owned_buffer;
        buffer.putRaw("\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F", 8);
        buffer.reset();
        buffer.putRaw("\x7F", 1);
        // Reading one byte and writing another leaves exactly one unread byte, fewer than any get
        // in the table needs, with the read offset at 1 instead of 0.
        buffer.get();
        buffer.resetReadByteCount();
        buffer.putRaw("\x7F", 1);
        get.second(buffer);
        EXPECT_EQ(buffer.getReadOffset(), buffer.getSize());
        // A zero result alone could be real data; a count above the one byte that was left tells
        // the two apart.
        EXPECT_GT(buffer.getReadByteCount(), 1) << "the count shows the data ran out";
    }
    auto owned_empty = grownBuffer(16);
    IOBuffer& empty = *owned_empty;
    EXPECT_EQ(empty.get(), 0);
    EXPECT_EQ(empty.peekInt(), 0);
    empty.discardReadBuffer(100);
    EXPECT_EQ(empty.getReadOffset(), 0);
}
