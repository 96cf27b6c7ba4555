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

    // The strength of a row of three or five cards; false for another size, for a rank or suit
    // outside the deck and for a five-card row whose cards repeat in a way ranks cannot settle
    // (those rows take the card-by-card rules).
    static bool of(const std::vector<Poker>& cards, uint32_t& strength) {
        if (cards.size() == 5) return ofFive(cards.data(), strength);
        if (cards.size() == 3) return ofThree(cards.data(), strength);
        return false;
    }

    // The category alone, with the same answers of false.
    static bool categoryOf(const std::vector<Poker>& cards, int& category) {
        uint32_t strength = 0;
        const bool worked = of(cards, strength);
        category = RowStrength::category(strength);
        return worked;
    }

    static inline bool ofFive(const Poker* cards, uint32_t& strength);
    static inline bool ofThree(const Poker* cards, uint32_t& strength);

    static int category(uint32_t strength) { return static_cast<int>(strength >> kCategoryShift); }

    // What the row comparison answers for two strengths: the category difference, else the
    // difference at the first deciding rank, ±1 where one row has no card left to compare. Its
    // sign is that of the integer comparison.
    static int difference(uint32_t lhs, uint32_t rhs) {
        const uint32_t differing = lhs ^ rhs;
        const int shift = highest(differing | 1) & ~3;
        const int lhsRank = static_cast<int>((lhs >> shift) & 15);
        const int rhsRank = static_cast<int>((rhs >> shift) & 15);
        // Random rows make each of these a coin toss: they compile to selects, not branches.
        const bool ranks = shift < kCategoryShift;
        int result = lhsRank - rhsRank;
        result = ranks && lhsRank == 0 ? -1 : result;
        result = ranks && rhsRank == 0 ? 1 : result;
        return differing == 0 ? 0 : result;
    }

private:
    friend struct RowStrengthTables;

    // Rank combinations: 455 of three cards and 91 of two, each with one more for a rank outside
    // the deck.
    static constexpr uint32_t kTripleClasses = 456;
    static constexpr uint32_t kPairClasses = 92;
    // A five-card entry: the strength without a flush, the category a flush adds in bits 24 to 27,
    // whether the ranks make a row without a flush, and whether they make one with a flush (five
    // different ranks). A zero entry makes no row.
    static constexpr uint32_t kStrengthBits = 0xFFFFFF;
    static constexpr uint32_t kValid = 1u << 28;
    static constexpr uint32_t kValidFlush = 1u << 29;

    // Indexed by three ranks in card order, four bits each: the top row's strength, 0 for a rank
    // outside the deck.
    static const std::array<uint32_t, 1 << 12> kThree;
    // The same index: the three ranks' combination times kPairClasses.
    static const std::array<uint16_t, 1 << 12> kTriples;
    // Indexed by two ranks in card order: their combination.
    static const std::array<uint8_t, 1 << 8> kPairs;
    // Indexed by kTriples of the first three cards plus kPairs of the last two; filled before main.
    static std::array<uint32_t, kTripleClasses * kPairClasses> kFive;

    static int highest(uint32_t mask) { return 31 - __builtin_clz(mask); }
    static uint32_t rank(const Poker& card) { return static_cast<uint32_t>(card.getNum()); }
    static uint32_t suit(const Poker& card) { return static_cast<uint32_t>(card.getType()); }
};

inline bool RowStrength::ofFive(const Poker* cards, uint32_t& strength) {
    // Each value is folded in as soon as it is read, so the row fits in the scratch registers.
    const uint32_t n0 = rank(cards[0]), n1 = rank(cards[1]), n2 = rank(cards[2]);
    const uint32_t triple = n0 << 8 | n1 << 4 | n2;
    uint32_t ranks = n0 | n1 | n2;
    const uint32_t n3 = rank(cards[3]), n4 = rank(cards[4]);
    const uint32_t pair = n3 << 4 | n4;
    ranks |= n3 | n4;
    const uint32_t t0 = suit(cards[0]), t1 = suit(cards[1]), t2 = suit(cards[2]), t3 = suit(cards[3]),
                   t4 = suit(cards[4]);
    const uint32_t anySuit = t0 | t1 | t2 | t3 | t4;
    const uint32_t everySuit = t0 & t1 & t2 & t3 & t4;
    // Ranks of four bits and suits of two keep the indexes inside the tables; the tables turn away
    // the ranks 0, 1 and 15.
    if (((ranks >> 4) | (anySuit >> 2)) != 0) {
        return false;
    }
    const uint32_t entry = kFive[kTriples[triple] + kPairs[pair]];
    const uint32_t flush = anySuit == everySuit;
    if ((entry & (kValid << flush)) == 0) {
        return false;
    }
    strength = (entry & kStrengthBits) + ((entry >> 4) & (15u << kCategoryShift) & (0u - flush));
    return true;
}

inline bool RowStrength::ofThree(const Poker* cards, uint32_t& strength) {
    const uint32_t n0 = rank(cards[0]), n1 = rank(cards[1]), n2 = rank(cards[2]);
    if (((n0 | n1 | n2) >> 4 | (suit(cards[0]) | suit(cards[1]) | suit(cards[2])) >> 2) != 0) {
        return false;
    }
    strength = kThree[n0 << 8 | n1 << 4 | n2];
    return strength != 0;
}
