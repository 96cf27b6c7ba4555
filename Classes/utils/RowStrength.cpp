#include "utils/RowStrength.h"

namespace {

constexpr std::array<uint32_t, 1 << 13> makeDescending() {
    std::array<uint32_t, 1 << 13> table{};
    for (uint32_t index = 0; index < table.size(); ++index) {
        uint32_t nibbles = 0;
        int shift = 16;
        for (int rank = 14; rank >= 2 && shift >= 0; --rank) {
            if ((index >> (rank - 2)) & 1) {
                nibbles |= static_cast<uint32_t>(rank) << shift;
                shift -= 4;
            }
        }
        table[index] = nibbles;
    }
    return table;
}

constexpr std::array<uint8_t, 128> makeCategories() {
    std::array<uint8_t, 128> table{};
    for (uint32_t pattern = 0; pattern < table.size(); ++pattern) {
        const bool four = pattern & 1, three = pattern & 2, pair = pattern & 4, twoPair = pattern & 8;
        const bool straight = pattern & 16, flush = pattern & 32, tenToAce = pattern & 64;
        uint8_t category = 0;
        if (straight && flush) category = tenToAce ? 9 : 8;
        else if (four) category = 7;
        else if (three && pair) category = 6;
        else if (flush) category = 5;
        else if (straight) category = 4;
        else if (three) category = 3;
        else if (twoPair) category = 2;
        else if (pair) category = 1;
        table[pattern] = category;
    }
    return table;
}

constexpr int kStraight = 4;
constexpr int kStraightFlush = 8;

// The straight rule reads the lowest card, and the first card when both lowest cards are twos.
int straightDifference(int lhsHigh, int rhsHigh) {
    const auto lowest = [](int high) { return high == 5 ? 2 : high - 4; };
    const auto first = [](int high) { return high == 5 ? 14 : high; };
    if (lowest(lhsHigh) == 2 && lowest(rhsHigh) == 2) {
        return first(rhsHigh) - first(lhsHigh);
    }
    return lowest(lhsHigh) - lowest(rhsHigh);
}

} // namespace

const std::array<uint32_t, 1 << 13> RowStrength::kDescending = makeDescending();
const std::array<uint8_t, 128> RowStrength::kCategories = makeCategories();

int RowStrength::rankDifference(uint32_t lhs, uint32_t rhs) {
    const int lhsCategory = category(lhs);
    if (lhsCategory == kStraight || lhsCategory == kStraightFlush) {
        return straightDifference(static_cast<int>((lhs >> 16) & 15), static_cast<int>((rhs >> 16) & 15));
    }
    const int shift = highest(lhs ^ rhs) & ~3;
    const int lhsRank = static_cast<int>((lhs >> shift) & 15);
    const int rhsRank = static_cast<int>((rhs >> shift) & 15);
    if (lhsRank == 0) return -1;
    if (rhsRank == 0) return 1;
    return lhsRank - rhsRank;
}
