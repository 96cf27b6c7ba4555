#pragma once

#include <vector>

#include "model/Poker.h"

// A row of three or five cards kept in plain arrays, sorted by rank descending and within a rank by
// suit descending: the card-by-card form of the hand rules, for the category tests, the per-category
// comparisons and the rows an integer strength declines (RowStrength). A row of any other size keeps
// only its size: every category test fails on it and it compares 0.
class PokerRow {
public:
    static constexpr int kMaxCards = 5;

    // A read-only run of ranks in row order. Positions past the end read as 0, so a rule handed a
    // row of the wrong category never reads outside it.
    struct Ranks {
        const int* data;
        int size;

        int at(int i) const { return i >= 0 && i < size ? data[i] : 0; }
        // Cards of the run with the rank at position i, itself included.
        int countAt(int i) const;
    };

    // Ranks copied into a buffer that is on the stack for up to five of them.
    class RankBuffer {
    public:
        explicit RankBuffer(int capacity);
        RankBuffer(const RankBuffer&) = delete;
        RankBuffer& operator=(const RankBuffer&) = delete;

        void push(int rank);
        Ranks ranks() const;

    private:
        int small_[kMaxCards] = {};
        std::vector<int> large_;
        bool useLarge_ = false;
        int size_ = 0;
    };

    explicit PokerRow(const std::vector<Poker>& cards);
    PokerRow(const std::vector<Poker>& pokers, const std::vector<int>& indexes);

    Ranks ranks() const { return {num_, stored_}; }

    // Defined here so the category chain inlines into its callers.
    bool isRoyalStraightFlush() const { return flush_ && straight_ && num_[0] == 14 && num_[1] == 13; }
    bool isStraightFlush() const { return flush_ && straight_; }
    bool isFourOfAKind() const { return size_ == kMaxCards && (count_[0] == 4 || count_[1] == 4); }
    bool isFullHouse() const { return size_ == kMaxCards && countsOf(3) == 3 && countsOf(2) == 2; }
    bool isFlush() const { return flush_; }
    bool isStraight() const { return straight_; }
    bool isThreeOfAKind() const {
        return size_ == kMaxCards ? countsOf(3) == 3 && countsOf(1) == 2 : size_ == 3 && countsOf(3) == 3;
    }
    bool isTwoPair() const { return size_ == kMaxCards && countsOf(2) == 4 && countsOf(1) == 1; }
    bool isPair() const {
        return size_ == kMaxCards ? countsOf(2) == 2 && countsOf(1) == 3 : size_ == 3 && countsOf(2) == 2;
    }
    int category() const {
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

    // Rows of three or five cards only; any other size compares 0.
    static int compare(const PokerRow& lhs, const PokerRow& rhs);
    // 0 for a category outside 0 to 9.
    static int compareCategory(int category, Ranks lhs, Ranks rhs);

    static int compareHighCard(Ranks lhs, Ranks rhs);
    static int comparePair(Ranks lhs, Ranks rhs);
    static int compareTwoPair(Ranks lhs, Ranks rhs);
    static int compareThreeOfAKind(Ranks lhs, Ranks rhs);
    static int compareStraight(Ranks lhs, Ranks rhs);
    static int compareFlush(Ranks lhs, Ranks rhs);
    static int compareFullHouse(Ranks lhs, Ranks rhs);
    static int compareFourOfAKind(Ranks lhs, Ranks rhs);

    // First position whose rank occurs again in the row; 0 when none does.
    static int pairPosition(Ranks row);
    // First position whose rank occurs only once; 0 when every rank repeats.
    static int singlePosition(Ranks row);

private:
    void store(int i, const Poker& card);
    void finish();
    int countsOf(int count) const { return histogram_[count]; }

    int size_ = 0;
    int stored_ = 0;
    int num_[kMaxCards] = {};
    int type_[kMaxCards] = {};
    // count_[i]: the rank count of card i; histogram_[k]: how many cards have a rank count of k.
    int count_[kMaxCards] = {};
    int histogram_[kMaxCards + 1] = {};
    bool flush_ = false;
    bool straight_ = false;
};
