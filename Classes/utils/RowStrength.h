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

    // The strength of a row of three or five cards; false for another size, for a rank or suit
    // outside the deck and for a five-card row whose cards repeat in a way ranks cannot settle
    // (those rows take the card-by-card rules).
    [[gnu::always_inline]] static bool of(const std::vector<Poker>& cards, uint32_t& strength) {
        if (cards.size() == 5) return ofFive(cards.data(), strength);
        if (cards.size() == 3) return ofThree(cards.data(), strength);
        return false;
    }

    // The category alone, with the same answers of false; it skips the rank lookups.
    [[gnu::always_inline]] static bool categoryOf(const std::vector<Poker>& cards, int& category) {
        uint32_t strength = 0;
        const bool worked = cards.size() == 5   ? five<false>(cards.data(), strength)
                            : cards.size() == 3 ? three<false>(cards.data(), strength)
                                                : false;
        category = RowStrength::category(strength);
        return worked;
    }

    [[gnu::always_inline]] static bool ofFive(const Poker* cards, uint32_t& strength) { return five<true>(cards, strength); }
    [[gnu::always_inline]] static bool ofThree(const Poker* cards, uint32_t& strength) { return three<true>(cards, strength); }

    static int category(uint32_t strength) { return static_cast<int>(strength >> kCategoryShift); }

    // What the row comparison answers for two strengths: the category difference, else the
    // difference at the first deciding rank, ±1 where one row has no card left to compare.
    static int difference(uint32_t lhs, uint32_t rhs) {
        if (lhs == rhs) return 0;
        const int lhsCategory = category(lhs);
        const int rhsCategory = category(rhs);
        return lhsCategory != rhsCategory ? lhsCategory - rhsCategory : rankDifference(lhs, rhs);
    }

private:
    // Without ranks only the category bits are filled in.
    template <bool kRanks>
    [[gnu::always_inline]] static inline bool five(const Poker* cards, uint32_t& strength);
    template <bool kRanks>
    [[gnu::always_inline]] static inline bool three(const Poker* cards, uint32_t& strength);

    // difference() for two different strengths of one category.
    static int rankDifference(uint32_t lhs, uint32_t rhs);

    // The ranks 2 to 14 as mask bits, and the ten to the ace.
    static constexpr uint32_t kRankBits = 0x7FFC;
    static constexpr uint32_t kRoyal = 0x7C00;
    // Indexed by a rank mask shifted down by 2: its five highest ranks as nibbles from bit 16 down.
    static const std::array<uint32_t, 1 << 13> kDescending;
    // Indexed by the pattern bits of five(): four, three, pair, two pairs, straight, flush, ten to ace.
    static const std::array<uint8_t, 128> kCategories;

    static uint32_t select(bool condition, uint32_t yes, uint32_t no) {
        return no ^ ((yes ^ no) & (0u - static_cast<uint32_t>(condition)));
    }
    static uint32_t descending(uint32_t mask) { return kDescending[(mask >> 2) & 0x1FFF]; }
    static int highest(uint32_t mask) { return 31 - __builtin_clz(mask); }
};

template <bool kRanks>
inline bool RowStrength::five(const Poker* cards, uint32_t& strength) {
    // held: the ranks present; odd: those held an odd number of times; sum: the rank bits added
    // up, so sum - held counts each repeat once more at its rank's bit.
    uint32_t nums = 0, types = 0, suits = 0xF;
    uint32_t held = 0, odd = 0, sum = 0;
    // Written out five times: left as a loop, the compiler keeps it one.
    const auto add = [&](const Poker& card) {
        const uint32_t num = static_cast<uint32_t>(card.getNum());
        const uint32_t type = static_cast<uint32_t>(card.getType());
        nums |= num;
        types |= type;
        const uint32_t bit = 1u << (num & 15);
        held |= bit;
        odd ^= bit;
        sum += bit;
        suits &= 1u << (type & 3);
    };
    add(cards[0]);
    add(cards[1]);
    add(cards[2]);
    add(cards[3]);
    add(cards[4]);
    const uint32_t repeats = sum - held;
    const bool flush = suits != 0;
    // Five of one rank, or a flush with a repeated rank, needs the same card twice.
    const bool repeated = (held & (held - 1)) == 0 || (flush && repeats != 0);
    if (((nums & ~15u) | (types & ~3u) | (held & ~kRankBits)) != 0 || repeated) {
        return false;
    }
    // By rank counts: 2-1-1-1 and 2-2-1 have repeats == even; 3-1-1 has no even count; 3-2 and
    // 4-1 have one even count, with repeats of 3 x the four's bit for 4-1. Random rows make every
    // branch here a coin toss, so the flags combine bitwise and each case is selected arithmetically.
    constexpr uint32_t kWheel = (1u << 14) | 0x3C;
    const uint32_t even = held & ~odd;
    const bool distinct = repeats == 0;
    const bool pairs = !distinct & (repeats == even);
    const bool twoPair = pairs & ((even & (even - 1)) != 0);
    const bool trips = !distinct & (even == 0);
    const bool four = !distinct & !pairs & (repeats == 3 * even);
    const bool fullHouse = !distinct & !pairs & !trips & !four;
    const bool wheel = held == kWheel;
    const bool straight = distinct & (wheel | (held == (held & (0u - held)) * 31));
    const uint32_t pattern = static_cast<uint32_t>(four) | static_cast<uint32_t>(trips | fullHouse) << 1 |
                             static_cast<uint32_t>(pairs | fullHouse) << 2 | static_cast<uint32_t>(twoPair) << 3 |
                             static_cast<uint32_t>(straight) << 4 | static_cast<uint32_t>(flush) << 5 |
                             static_cast<uint32_t>(held == kRoyal) << 6;
    const uint32_t category = kCategories[pattern];
    if (!kRanks) {
        strength = category << kCategoryShift;
        return true;
    }
    // The deciding ranks: the pairs or the four, else the three, else every card; kickers count
    // for pairs only.
    const uint32_t three = select(trips, repeats >> 1, (repeats - even) >> 1);
    const uint32_t major = select(pairs || four, even, select(distinct, held, three));
    const uint32_t minor = select(pairs, odd, 0);
    const uint32_t ranks = descending(major) | (descending(minor) >> (twoPair ? 8 : 4));
    const uint32_t high = select(wheel, 5, static_cast<uint32_t>(highest(held)));
    const uint32_t straightRanks = select(category == 9, 0, high << 16);
    strength = (category << kCategoryShift) | select(straight, straightRanks, ranks);
    return true;
}

template <bool kRanks>
inline bool RowStrength::three(const Poker* cards, uint32_t& strength) {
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
    if (!kRanks) {
        strength = category << kCategoryShift;
        return true;
    }
    const uint32_t major = select(s3 != 0, s3, select(s2 != 0, s2, s1));
    const uint32_t minor = select(s2 != 0 && s3 == 0, s1 & ~s2, 0);
    strength = (category << kCategoryShift) | descending(major) | (descending(minor) >> 4);
    return true;
}
