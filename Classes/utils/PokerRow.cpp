#include "utils/PokerRow.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Raw differences are the rule; widening keeps a corrupt rank from overflowing while the sign stays right.
int difference(int a, int b) {
    const int64_t d = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    return static_cast<int>(std::clamp<int64_t>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t numTypeKey(int num, int type) {
    return static_cast<int64_t>(num) * 10 + type;
}

} // namespace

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

PokerRow::Ranks PokerRow::RankBuffer::ranks() const {
    return {useLarge_ ? large_.data() : small_, size_};
}

PokerRow::PokerRow(const std::vector<Poker>& cards) {
    size_ = static_cast<int>(std::min<size_t>(cards.size(), std::numeric_limits<int>::max()));
    if (size_ <= kMaxCards) {
        for (const Poker& card : cards) {
            add(card.getNum(), card.getType());
        }
    }
    finish();
}

PokerRow::PokerRow(const std::vector<Poker>& pokers, const std::vector<int>& indexes) {
    size_ = static_cast<int>(std::min<size_t>(indexes.size(), std::numeric_limits<int>::max()));
    if (size_ <= kMaxCards) {
        for (int index : indexes) {
            const Poker& card = pokers.at(static_cast<size_t>(index));
            add(card.getNum(), card.getType());
        }
    }
    finish();
}

void PokerRow::add(int num, int type) {
    // Insertion keeps the row in rank-then-suit descending order as it grows.
    int i = stored_++;
    while (i > 0 && numTypeKey(num_[i - 1], type_[i - 1]) < numTypeKey(num, type)) {
        num_[i] = num_[i - 1];
        type_[i] = type_[i - 1];
        --i;
    }
    num_[i] = num;
    type_[i] = type;
}

void PokerRow::finish() {
    const Ranks row = ranks();
    for (int i = 0; i < stored_; ++i) {
        ++histogram_[row.countAt(i)];
    }
    if (size_ != kMaxCards) {
        return;
    }
    flush_ = std::all_of(type_ + 1, type_ + kMaxCards, [this](int type) { return type == type_[0]; });
    // The ace counts low only in A-5-4-3-2; nothing else wraps.
    const int start = (num_[0] == 14 && num_[1] == 5) ? 1 : 0;
    straight_ = true;
    for (int i = start; i < kMaxCards - 1; ++i) {
        if (static_cast<int64_t>(num_[i]) != static_cast<int64_t>(num_[i + 1]) + 1) {
            straight_ = false;
            break;
        }
    }
}

bool PokerRow::isRoyalStraightFlush() const {
    return flush_ && straight_ && num_[0] == 14 && num_[1] == 13;
}

bool PokerRow::isStraightFlush() const {
    return flush_ && straight_;
}

bool PokerRow::isFourOfAKind() const {
    const Ranks row = ranks();
    return size_ == kMaxCards && (row.countAt(0) == 4 || row.countAt(1) == 4);
}

bool PokerRow::isFullHouse() const {
    return size_ == kMaxCards && countsOf(3) == 3 && countsOf(2) == 2;
}

bool PokerRow::isFlush() const {
    return flush_;
}

bool PokerRow::isStraight() const {
    return straight_;
}

bool PokerRow::isThreeOfAKind() const {
    if (size_ == kMaxCards) {
        return countsOf(3) == 3 && countsOf(1) == 2;
    }
    return size_ == 3 && countsOf(3) == 3;
}

bool PokerRow::isTwoPair() const {
    return size_ == kMaxCards && countsOf(2) == 4 && countsOf(1) == 1;
}

bool PokerRow::isPair() const {
    if (size_ == kMaxCards) {
        return countsOf(2) == 2 && countsOf(1) == 3;
    }
    return size_ == 3 && countsOf(2) == 2;
}

int PokerRow::category() const {
    if (isRoyalStraightFlush()) return 9;
    if (isStraightFlush()) return 8;
    if (isFourOfAKind()) return 7;
    if (isFullHouse()) return 6;
    if (isFlush()) return 5;
    if (isStraight()) return 4;
    if (isThreeOfAKind()) return 3;
    if (isTwoPair()) return 2;
    if (isPair()) return 1;
    return 0;
}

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
    if (lhs.at(1) != rhs.at(1)) return difference(lhs.at(1), rhs.at(1));
    if (lhs.at(3) != rhs.at(3)) return difference(lhs.at(3), rhs.at(3));
    return difference(lhs.at(singlePosition(lhs)), rhs.at(singlePosition(rhs)));
}

int PokerRow::compareThreeOfAKind(Ranks lhs, Ranks rhs) {
    return difference(lhs.at(2), rhs.at(2));
}

int PokerRow::compareStraight(Ranks lhs, Ranks rhs) {
    // Both ending in a 2 means 6-5-4-3-2 or A-5-4-3-2; the ace-led one is the lower.
    if (lhs.at(4) == 2 && rhs.at(4) == 2) {
        return difference(rhs.at(0), lhs.at(0));
    }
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
    return difference(lhs.at(2), rhs.at(2));
}

int PokerRow::compareFourOfAKind(Ranks lhs, Ranks rhs) {
    return difference(lhs.at(2), rhs.at(2));
}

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
