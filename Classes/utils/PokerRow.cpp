/*
 * Ranks poker rows of three or five cards against each other. A constructor copies the cards, and
 * finish sorts them high to low, counts equal ranks and, for five cards, detects flush and
 * straight. Compare looks at the categories first and calls a tie-breaker only when they match.
 * The tie-breakers rely on the sorted order, which lets them read a deciding card from a fixed
 * position.
 */
#include "utils/PokerRow.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Raw differences are the rule; widening keeps a corrupt rank from overflowing while the sign stays right.
int difference(int a, int b) {
    // Ranks 14 and 9 give 5; a result beyond the int range is clamped to its limit.
    const int64_t d = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    return static_cast<int>(std::clamp<int64_t>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Orders by rank, then by type, as long as types stay within 0 to 9: rank 14 type 2 gives 142,
// above 139 for rank 13 type 9.
int64_t numTypeKey(int num, int type) {
    return static_cast<int64_t>(num) * 10 + type;
}

// Branch-free: rows arrive in no particular order, so a branch here would be a coin toss.
inline void exchange(int* num, int* type, int i, int j) {
    // The larger key ends up at i, so calls with i below j sort in descending order.
    const bool swap = numTypeKey(num[i], type[i]) < numTypeKey(num[j], type[j]);
    const int numI = num[i];
    const int typeI = type[i];
    num[i] = swap ? num[j] : numI;
    type[i] = swap ? type[j] : typeI;
    num[j] = swap ? numI : num[j];
    type[j] = swap ? typeI : type[j];
}

// Sorting networks for the two row sizes that are ever sorted.
void sortCards(int* num, int* type, int size) {
    // The sequence of pairs is what makes the sort correct, so the exchanges can't be reordered
    // freely. Any other size is left untouched.
    if (size == PokerRow::kMaxCards) {
        exchange(num, type, 0, 1);
        exchange(num, type, 3, 4);
        exchange(num, type, 2, 4);
        exchange(num, type, 2, 3);
        exchange(num, type, 1, 4);
        exchange(num, type, 0, 3);
        exchange(num, type, 0, 2);
        exchange(num, type, 1, 3);
        exchange(num, type, 1, 2);
    } else if (size == 3) {
        exchange(num, type, 1, 2);
        exchange(num, type, 0, 2);
        exchange(num, type, 0, 1);
    }
}

} // namespace

// The card counts itself, so the result is at least 1: in 13-13-9 the counts are 2, 2 and 1.
int PokerRow::Ranks::countAt(int i) const {
    int count = 0;
    for (int j = 0; j < size; ++j) {
        if (data[j] == data[i]) {
            ++count;
        }
    }
    return count;
}

PokerRow::RankBuffer::RankBuffer(int capacity) : useLarge_(capacity > kMaxCards) {
    if (useLarge_) {
        large_.reserve(static_cast<size_t>(capacity));
    }
}

// When the fixed array is full the rank is dropped and the size stays as it is.
void PokerRow::RankBuffer::push(int rank) {
    if (useLarge_) {
        large_.push_back(rank);
    } else if (size_ < kMaxCards) {
        small_[size_] = rank;
    } else {
        return;
    }
    ++size_;
}

// The result points into this buffer, so the buffer must outlive it.
PokerRow::Ranks PokerRow::RankBuffer::ranks() const {
    return {useLarge_ ? large_.data() : small_, size_};
}

// Slots must be filled upward from 0, because the stored count is taken from the last index.
inline void PokerRow::store(int i, const Poker& card) {
    num_[i] = card.getNum();
    type_[i] = card.getType();
    stored_ = i + 1;
}

PokerRow::PokerRow(const std::vector<Poker>& cards) {
    size_ = static_cast<int>(std::min<size_t>(cards.size(), std::numeric_limits<int>::max()));
    // Other sizes keep their count but store no cards, and compare treats them as a tie.
    if (size_ == 3 || size_ == kMaxCards) {
        for (int i = 0; i < size_; ++i) store(i, cards[static_cast<size_t>(i)]);
    }
    finish();
}

PokerRow::PokerRow(const std::vector<Poker>& pokers, const std::vector<int>& indexes) {
    size_ = static_cast<int>(std::min<size_t>(indexes.size(), std::numeric_limits<int>::max()));
    if (size_ == 3 || size_ == kMaxCards) {
        // A bad index throws from at; a negative one turns into a huge unsigned value and throws
        // too.
        for (int i = 0; i < size_; ++i) store(i, pokers.at(static_cast<size_t>(indexes[static_cast<size_t>(i)])));
    }
    finish();
}

void PokerRow::finish() {
    // Sorting comes first because the straight test below reads neighbours in descending order.
    sortCards(num_, type_, stored_);
    for (int i = 0; i < stored_; ++i) {
        int count = 0;
        for (int j = 0; j < stored_; ++j) count += num_[j] == num_[i];
        count_[i] = count;
        // This runs once per card, not per rank, so a full house adds 3 at index 3 and 2 at index
        // 2, and two pairs add 4 at index 2.
        ++histogram_[count];
    }
    if (stored_ != kMaxCards) {
        return;
    }
    flush_ = type_[0] == type_[1] && type_[0] == type_[2] && type_[0] == type_[3] && type_[0] == type_[4];
    // The ace counts low only in A-5-4-3-2; nothing else wraps.
    const int start = (num_[0] == 14 && num_[1] == 5) ? 1 : 0;
    straight_ = true;
    for (int i = start; i < kMaxCards - 1; ++i) {
        // For A-5-4-3-2 the loop starts at the 5, so the gap after the ace isn't tested. The wide
        // type keeps the + 1 from overflowing.
        straight_ = straight_ && static_cast<int64_t>(num_[i]) == static_cast<int64_t>(num_[i + 1]) + 1;
    }
}

// Positive means lhs is stronger, negative rhs, and 0 a tie or a row of another size. Three-card
// and five-card rows can be compared with each other.
int PokerRow::compare(const PokerRow& lhs, const PokerRow& rhs) {
    const auto comparable = [](int size) { return size == 3 || size == kMaxCards; };
    if (!comparable(lhs.size_) || !comparable(rhs.size_)) {
        return 0;
    }
    const int lhsCategory = lhs.category();
    const int rhsCategory = rhs.category();
    if (lhsCategory != rhsCategory) {
        return lhsCategory - rhsCategory;
    }
    return compareCategory(lhsCategory, lhs.ranks(), rhs.ranks());
}

int PokerRow::compareCategory(int category, Ranks lhs, Ranks rhs) {
    switch (category) {
    case 0: return compareHighCard(lhs, rhs);
    case 1: return comparePair(lhs, rhs);
    case 2: return compareTwoPair(lhs, rhs);
    case 3: return compareThreeOfAKind(lhs, rhs);
    case 4: return compareStraight(lhs, rhs);
    case 5: return compareFlush(lhs, rhs);
    case 6: return compareFullHouse(lhs, rhs);
    case 7: return compareFourOfAKind(lhs, rhs);
    case 8: return compareStraight(lhs, rhs);
    default: return 0; // royal flushes always tie
    }
}

int PokerRow::compareHighCard(Ranks lhs, Ranks rhs) {
    const int length = std::max(lhs.size, rhs.size);
    for (int i = 0; i < length; ++i) {
        // A missing card loses: a top A-K-Q is weaker than a middle A-K-Q-J-9.
        if (i >= lhs.size) return -1;
        if (i >= rhs.size) return 1;
        if (lhs.data[i] != rhs.data[i]) {
            return difference(lhs.data[i], rhs.data[i]);
        }
    }
    return 0;
}

int PokerRow::comparePair(Ranks lhs, Ranks rhs) {
    const int lhsPair = lhs.at(pairPosition(lhs));
    const int rhsPair = rhs.at(pairPosition(rhs));
    if (lhsPair != rhsPair) {
        return difference(lhsPair, rhsPair);
    }
    // With equal pairs the single cards decide from the top: 13-13-9-5-3 against 13-13-9-6-2
    // compares 9-5-3 with 9-6-2 and gives -1.
    RankBuffer lhsSingles(lhs.size);
    RankBuffer rhsSingles(rhs.size);
    for (int i = 0; i < lhs.size; ++i) {
        if (lhs.countAt(i) == 1) lhsSingles.push(lhs.data[i]);
    }
    for (int i = 0; i < rhs.size; ++i) {
        if (rhs.countAt(i) == 1) rhsSingles.push(rhs.data[i]);
    }
    return compareHighCard(lhsSingles.ranks(), rhsSingles.ranks());
}

int PokerRow::compareTwoPair(Ranks lhs, Ranks rhs) {
    // In a sorted row, position 1 is always in the higher pair and position 3 in the lower,
    // wherever the single card falls: 13-13-9-9-4, 13-13-9-4-4 or 13-9-9-4-4.
    if (lhs.at(1) != rhs.at(1)) return difference(lhs.at(1), rhs.at(1));
    if (lhs.at(3) != rhs.at(3)) return difference(lhs.at(3), rhs.at(3));
    return difference(lhs.at(singlePosition(lhs)), rhs.at(singlePosition(rhs)));
}

int PokerRow::compareThreeOfAKind(Ranks lhs, Ranks rhs) {
    // Three equal cards in a sorted row of three or five always cover position 2.
    return difference(lhs.at(2), rhs.at(2));
}

int PokerRow::compareStraight(Ranks lhs, Ranks rhs) {
    // Both ending in a 2 means 6-5-4-3-2 or A-5-4-3-2; the ace-led one is the lower.
    if (lhs.at(4) == 2 && rhs.at(4) == 2) {
        // The operands are reversed so that the ace loses: 6-5-4-3-2 against A-5-4-3-2 gives 14 -
        // 6 = 8.
        return difference(rhs.at(0), lhs.at(0));
    }
    // Otherwise the lowest card decides, which also keeps the ace-low straight, ending in 2, below
    // 7-6-5-4-3.
    return difference(lhs.at(4), rhs.at(4));
}

int PokerRow::compareFlush(Ranks lhs, Ranks rhs) {
    for (int i = 0; i < kMaxCards; ++i) {
        if (lhs.at(i) != rhs.at(i)) {
            return difference(lhs.at(i), rhs.at(i));
        }
    }
    return 0;
}

int PokerRow::compareFullHouse(Ranks lhs, Ranks rhs) {
    // The middle card belongs to the triple whether the pair sorts before or after it.
    return difference(lhs.at(2), rhs.at(2));
}

int PokerRow::compareFourOfAKind(Ranks lhs, Ranks rhs) {
    return difference(lhs.at(2), rhs.at(2));
}

// Finds the first repeated rank, which is the highest one in a sorted row; with none it falls back
// to 0.
int PokerRow::pairPosition(Ranks row) {
    for (int i = 0; i < row.size; ++i) {
        if (row.countAt(i) > 1) return i;
    }
    return 0;
}

int PokerRow::singlePosition(Ranks row) {
    for (int i = 0; i < row.size; ++i) {
        if (row.countAt(i) == 1) return i;
    }
    return 0;
}
