#pragma once

#include <utility>
#include <vector>

#include "model/Poker.h"

class PokerRow;

// The hand-type groups of the cards still unplaced in a fourteen-card hand: for each category the
// groups of indexes into `pokers` that the hand-type buttons raise in turn. The owner fills
// `pokers`, calls startSortPokerType after every change and reads the lists directly.
class FantasyPokerTypeData {
public:
    using IndexList = std::vector<int>;
    using GroupList = std::vector<IndexList>;
    using RankIndexs = std::vector<std::pair<int, IndexList>>;

    std::vector<Poker> pokers;
    GroupList pokerGroups;
    GroupList royalStraightFlushGroups;
    GroupList straightFlushGroups;
    GroupList fourOfAKindGroups;
    GroupList fullHouseGroups;
    GroupList flushGroups;
    GroupList straightGroups;
    GroupList threeOfAKindGroups;
    GroupList twoPairGroups;
    GroupList pairGroups;
    GroupList highCardGroups;
    RankIndexs fourIndexs;
    RankIndexs threeIndexs;
    RankIndexs pairIndexs;
    RankIndexs singleIndexs;
    std::vector<int> groupCursors;
    std::vector<int> groupCounts;

    void resetAll();
    // Sort mode 0 orders `pokers` by rank, 1 by suit, anything else keeps their order.
    void startSortPokerType(int sortMode);
    // The next group number of a category, cycling; -1 for a category outside 0 to 9.
    int getGroupNum(int category);

private:
    void cleanData();
    void sortPoker(int sortMode);
    void createPokergroup();
    void createIndexsBySimplePokerNum();
    IndexList getSimplePokerIndexs(int num) const;
    static bool hasPokerIndexs(const RankIndexs& indexs, int num);
    // A new empty group at the end of list, in storage an earlier grouping left.
    IndexList& newGroup(GroupList& list);
    void createFourOfAKind();
    void createFullHouse();
    void createThreeOfAKind();
    void createTwoPair();
    void createPair();
    void createHighCard();
    void classifyPokerGroups();
    void classifyPokerGroupsCardByCard();
    void sortStraight();
    void sortStraightFlush();
    const GroupList& groupsOf(int category) const;

    // The grouping runs on fourteen cards at most.
    static constexpr int kMaxCards = 14;
    // The last grouping's combinations, and other groups of earlier groupings, kept for their storage.
    GroupList spareCombinations_;
    GroupList spareLists_;
};

// Rank entries, higher rank first.
bool sortPokerIndexsByNum(const std::pair<int, std::vector<int>>& a, const std::pair<int, std::vector<int>>& b);
// Straight rows (sorted by rank), higher straight first.
bool sortStraightPoker(const PokerRow& a, const PokerRow& b);
