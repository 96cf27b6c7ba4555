#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "utils/Random.h"

namespace {

// Seed 0's first state is 0xBB20B460xxxx: its top 32 bits are the first nextInt().
TEST(RandomTest, SeedZeroSequence) {
    EXPECT_EQ(Random(0).nextInt(), -1155484576);
    EXPECT_EQ(Random(42).nextInt(), -1170105035);
    EXPECT_EQ(Random(0).nextLong(), -4962768465676381896LL);
    EXPECT_DOUBLE_EQ(Random(0).nextDouble(), 0.730967787376657);
    EXPECT_FLOAT_EQ(Random(0).nextFloat(), 0.73096776f);
    EXPECT_TRUE(Random(0).nextBoolean());
}

TEST(RandomTest, BoundedDraws) {
    // A power of two takes the high bits (11 of 16); other bounds the remainder (0 of 10).
    EXPECT_EQ(Random(0).nextInt(16), 11);
    EXPECT_EQ(Random(0).nextInt(10), 0);
    EXPECT_EQ(Random(0).nextInt(0), 0);
    EXPECT_EQ(Random(0).nextInt(1), 0);

    Random random(12345);
    for (int bound : {3, 30, 360, 1 << 30, 0x7FFFFFFF}) {
        for (int i = 0; i < 200; ++i) {
            const int32_t value = random.nextInt(bound);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, bound);
        }
    }
}

TEST(RandomTest, SameSeedSameSequenceAndReseeding) {
    Random a(987654321);
    Random b(987654321);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(a.nextLong(), b.nextLong());
    }
    a.setSeed(0);
    EXPECT_EQ(a.nextInt(), -1155484576);
}

TEST(RandomTest, BytesComeLowestFirstFromWholeDraws) {
    signed char bytes[5] = {};
    Random(0).nextBytes(bytes, 5);
    // -1155484576 is 0xBB20B460; the fifth byte is the low byte of the next draw.
    Random reference(0);
    reference.nextInt();
    const auto second = static_cast<uint32_t>(reference.nextInt());
    EXPECT_EQ(std::vector<int>(bytes, bytes + 5),
              (std::vector<int>{0x60, -76, 0x20, -69, static_cast<signed char>(second & 0xFF)}));
}

} // namespace
