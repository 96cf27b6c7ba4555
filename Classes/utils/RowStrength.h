#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Poker.h"

// A row of three or five cards as one integer: the category in bits 20 to 23, below it five 4-bit
// ranks in the order the rules compare them (0 where a row has no card to compare), so that rows
// of either size order by plain integer comparison. A straight keeps its lowest card, then 20 less
// its first card, which orders A-5-4-3-2 under 6-5-4-3-2 as the straight rule does. Found by table
// lookups on the ranks in card order, with no sorting and no allocation.
class RowStrength {
public:
    RowStrength() = delete;

    static constexpr int kCategoryShift = 20;

    // The strength of a row of three or five cards; 0, which no row has, for another size, for a
    // rank or suit outside the deck and for a five-card row whose cards repeat in a way ranks
    // cannot settle (those rows take the card-by-card rules).
    static uint32_t of(const std::vector<Poker>& cards) {
        if (cards.size() == 5) return ofFive(cards.data());
        if (cards.size() == 3) return ofThree(cards.data());
        return 0;
    }

    // The same, answering false for those rows.
    static bool of(const std::vector<Poker>& cards, uint32_t& strength) {
        strength = of(cards);
        return strength != 0;
    }

    // The category alone, with the same answers of false.
    static bool categoryOf(const std::vector<Poker>& cards, int& category) {
        const uint32_t strength = of(cards);
        category = RowStrength::category(strength);
        return strength != 0;
    }

    static inline uint32_t ofFive(const Poker* cards);
    static inline uint32_t ofThree(const Poker* cards);

    static int category(uint32_t strength) { return static_cast<int>(strength >> kCategoryShift); }

    // What the row comparison answers for two strengths: the category difference, else the
    // difference at the first deciding rank, ±1 where one row has no card left to compare. Its
    // sign is that of the integer comparison.
    static int difference(uint32_t lhs, uint32_t rhs) {
        // Equal strengths read the same nibble on both sides and answer 0 with no test of their own.
        const int shift = highest((lhs ^ rhs) | 1) & ~3;
        const int lhsRank = static_cast<int>((lhs >> shift) & 15);
        const int rhsRank = static_cast<int>((rhs >> shift) & 15);
        const int sign = (lhsRank > rhsRank) - (lhsRank < rhsRank);
        // Branch-free: high card is the commonest category, so a deciding "rank" of 0 (a category
        // difference against high card) is a coin toss for random rows, and a branch on it mispredicts.
        const int noCardLeft = -static_cast<int>((shift < kCategoryShift) & ((lhsRank == 0) | (rhsRank == 0)));
        return (sign & noCardLeft) | ((lhsRank - rhsRank) & ~noCardLeft);
    }

private:
    friend struct RowStrengthTables;

    // Rank combinations: 455 of three cards and 91 of two, each with one more for a rank outside
    // the deck.
    static constexpr uint32_t kTripleClasses = 456;
    static constexpr uint32_t kPairClasses = 92;
    // A five-card entry: the strength without a flush in bits 0 to 23, 0 where the ranks make no
    // row; in bits 24 to 27 the category a flush adds, 0 where a flush cannot be (a repeated rank).
    static constexpr uint32_t kStrengthBits = 0xFFFFFF;
    static constexpr int kFlushShift = 24;
    // Set in a card word (suit low, rank high) for a suit or rank outside two and four bits.
    static constexpr uint64_t kOutsideTables = 0xFFFFFFF0FFFFFFFCull;

    // Indexed by three ranks in card order, four bits each: the top row's strength, 0 for a rank
    // outside the deck.
    static const std::array<uint32_t, 1 << 12> kThree;
    // The same index: the three ranks' combination times kPairClasses.
    static const std::array<uint16_t, 1 << 12> kTriples;
    // Indexed by two ranks in card order: their combination.
    static const std::array<uint8_t, 1 << 8> kPairs;
    // Indexed by kTriples of the first three cards plus kPairs of the last two; filled before main.
    static std::array<uint32_t, kTripleClasses * kPairClasses> kFive;

    static int highest(uint32_t mask) { return 31 ^ __builtin_clz(mask); }
    // A card's suit in the low half and its rank in the high half: the two fields lie side by
    // side, so this is one load.
    static uint64_t word(const Poker& card) {
        return static_cast<uint64_t>(static_cast<uint32_t>(card.getType())) |
               static_cast<uint64_t>(static_cast<uint32_t>(card.getNum())) << 32;
    }
    // Three card words as a ranks-in-card-order index of four bits each, once their ranks fit.
    static uint32_t rankIndex(uint64_t first, uint64_t second, uint64_t third) {
        return static_cast<uint32_t>(first >> 24 | second >> 28 | third >> 32);
    }
};

inline uint32_t RowStrength::ofFive(const Poker* cards) {
    const uint64_t c0 = word(cards[0]), c1 = word(cards[1]), c2 = word(cards[2]), c3 = word(cards[3]),
                   c4 = word(cards[4]);
    const uint64_t any = c0 | c1 | c2 | c3 | c4;
    // Ranks of four bits and suits of two keep the indexes inside the tables; the tables turn away
    // the ranks 0, 1 and 15.
    if ((any & kOutsideTables) != 0) {
        return 0;
    }
    const uint32_t entry = kFive[uint32_t{kTriples[rankIndex(c0, c1, c2)]} + kPairs[rankIndex(0, c3, c4)]];
    const uint32_t withoutFlush = entry & kStrengthBits;
    if (static_cast<uint32_t>(any) != static_cast<uint32_t>(c0 & c1 & c2 & c3 & c4)) {
        return withoutFlush;
    }
    // One suit: rare, so it costs a branch the common rows never take.
    const uint32_t flush = entry >> kFlushShift;
    return flush == 0 ? 0 : withoutFlush + (flush << kCategoryShift);
}

inline uint32_t RowStrength::ofThree(const Poker* cards) {
    const uint64_t c0 = word(cards[0]), c1 = word(cards[1]), c2 = word(cards[2]);
    if (((c0 | c1 | c2) & kOutsideTables) != 0) {
        return 0;
    }
    return kThree[rankIndex(c0, c1, c2)];
}
