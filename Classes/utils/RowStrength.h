#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Poker.h"

// A row of three or five cards as one integer: the category in bits 20 to 23, below it five 4-bit
// ranks in the order the rules compare them (0 where a row has no card to compare), so that rows
// of either size order by plain integer comparison. Built from rank masks (bit r for rank r) with
// no sorting and no allocation.
class RowStrength {
public:
    RowStrength() = delete;

    static constexpr int kCategoryShift = 20;

    // Bit r for each rank r from 2 to 14, taken as its own 13-bit index.
    static constexpr uint32_t kRankBits = 0x7FFC;
    // Indexed by a rank mask shifted down by 2: its five highest ranks as nibbles from bit 16 down.
    static const std::array<uint32_t, 1 << 13> kDescending;

    // The strength of a row of three or five cards; false for another size, for a rank or suit
    // outside the deck and for a five-card row whose cards repeat in a way ranks cannot settle
    // (those rows take the card-by-card rules).
    static bool of(const std::vector<Poker>& cards, uint32_t& strength) {
        if (cards.size() == 5) return ofFive(cards.data(), strength);
        if (cards.size() == 3) return ofThree(cards.data(), strength);
        return false;
    }

    static inline bool ofFive(const Poker* cards, uint32_t& strength);
    static inline bool ofThree(const Poker* cards, uint32_t& strength);

    static int category(uint32_t strength) { return static_cast<int>(strength >> kCategoryShift); }

    // What the row comparison answers for two strengths: the category difference, else the
    // difference at the first deciding rank, ±1 where one row has no card left to compare.
    static int difference(uint32_t lhs, uint32_t rhs);

private:
    static constexpr uint32_t kRoyal = 0x7C00;
    // Indexed by the pattern bits of ofFive: four, three, pair, two pairs, straight, flush, ten to ace.
    static const std::array<uint8_t, 128> kCategories;

    static uint32_t select(bool condition, uint32_t yes, uint32_t no) {
        return no ^ ((yes ^ no) & (0u - static_cast<uint32_t>(condition)));
    }
    static uint32_t descending(uint32_t mask) { return kDescending[(mask >> 2) & 0x1FFF]; }
    static int highest(uint32_t mask) { return 31 - __builtin_clz(mask); }
};

inline bool RowStrength::ofFive(const Poker* cards, uint32_t& strength) {
    uint32_t nums = 0, types = 0, suits = 0xF;
    uint32_t s1 = 0, s2 = 0, s3 = 0, s4 = 0; // ranks held at least once, twice, three and four times
    for (int i = 0; i < 5; ++i) {
        const uint32_t num = static_cast<uint32_t>(cards[i].getNum());
        const uint32_t type = static_cast<uint32_t>(cards[i].getType());
        nums |= num;
        types |= type;
        const uint32_t bit = 1u << (num & 15);
        s4 |= s3 & bit;
        s3 |= s2 & bit;
        s2 |= s1 & bit;
        s1 |= bit;
        suits &= 1u << (type & 3);
    }
    const bool flush = suits != 0;
    // Five of one rank, or a flush with a repeated rank, needs the same card twice.
    const bool repeated = (s1 & (s1 - 1)) == 0 || (flush && s2 != 0);
    if (((nums & ~15u) | (types & ~3u) | (s1 & ~kRankBits)) != 0 || repeated) {
        return false;
    }
    // Random rows make every branch here a coin toss, so each case is selected arithmetically.
    constexpr uint32_t kWheel = (1u << 14) | 0x3C;
    const uint32_t m3 = s3 & ~s4;
    const uint32_t m2 = s2 & ~s3;
    const uint32_t singles = s1 & ~s2;
    const bool wheel = s1 == kWheel;
    const bool straight = s2 == 0 && (wheel || s1 == (s1 & (0u - s1)) * 31);
    const bool twoPair = (m2 & (m2 - 1)) != 0;
    const uint32_t pattern = (s4 != 0 ? 1u : 0u) | (m3 != 0 ? 2u : 0u) | (m2 != 0 ? 4u : 0u) | (twoPair ? 8u : 0u) |
                             (straight ? 16u : 0u) | (flush ? 32u : 0u) | (s1 == kRoyal ? 64u : 0u);
    const uint32_t category = kCategories[pattern];
    // The deciding ranks: the four, else the three, else the pairs, else every card.
    const uint32_t major = select(s4 != 0, s4, select(m3 != 0, m3, select(m2 != 0, m2, s1)));
    // Kickers count for pairs only.
    const uint32_t minor = select(m2 != 0 && m3 == 0 && s4 == 0, singles, 0);
    const uint32_t ranks = descending(major) | (descending(minor) >> (twoPair ? 8 : 4));
    const uint32_t high = select(wheel, 5, static_cast<uint32_t>(highest(s1)));
    const uint32_t straightRanks = select(category == 9, 0, high << 16);
    strength = (category << kCategoryShift) | select(straight, straightRanks, ranks);
    return true;
}

inline bool RowStrength::ofThree(const Poker* cards, uint32_t& strength) {
    uint32_t nums = 0, types = 0;
    uint32_t s1 = 0, s2 = 0, s3 = 0;
    for (int i = 0; i < 3; ++i) {
        const uint32_t num = static_cast<uint32_t>(cards[i].getNum());
        nums |= num;
        types |= static_cast<uint32_t>(cards[i].getType());
        const uint32_t bit = 1u << (num & 15);
        s3 |= s2 & bit;
        s2 |= s1 & bit;
        s1 |= bit;
    }
    if (((nums & ~15u) | (types & ~3u) | (s1 & ~kRankBits)) != 0) {
        return false;
    }
    const uint32_t category = select(s3 != 0, 3, select(s2 != 0, 1, 0));
    const uint32_t major = select(s3 != 0, s3, select(s2 != 0, s2, s1));
    const uint32_t minor = select(s2 != 0 && s3 == 0, s1 & ~s2, 0);
    strength = (category << kCategoryShift) | descending(major) | (descending(minor) >> 4);
    return true;
}
