/*
 * Sorts the held cards and works out, per hand category, which sets of them can be raised
 * together. One run enumerates card combinations to find flushes and straights, buckets positions
 * by rank for the categories built on equal ranks, and then fills the high-card list from what the
 * others found. Groups store positions in `pokers`, so reordering or replacing cards makes the
 * lists stale until startSortPokerType runs again. That run also resets the cursors with which
 * getGroupNum steps through a category. Storage is recycled from run to run through two spare
 * lists.
 */
#include "utils/FantasyPokerTypeData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "utils/PokerRow.h"
#include "utils/PokerRules.h"

namespace {

// Categories are numbered 0 to 9, and the same number indexes the cursors and the counts.
constexpr int kCategoryCount = 10;

// Whether every card has a rank from 2 to 14 and a suit from 0 to 3, so rank and suit masks hold it.
bool inDeck(const std::vector<Poker>& pokers) {
    return std::all_of(pokers.begin(), pokers.end(), [](const Poker& card) {
        return card.getNum() >= 2 && card.getNum() <= 14 && card.getType() >= 0 && card.getType() <= 3;
    });
}

// Highest straight first; groups of equal height keep no particular order.
void sortByStraightHeight(FantasyPokerTypeData::GroupList& groups, const std::vector<Poker>& pokers) {
    if (!inDeck(pokers)) {
        std::vector<std::pair<PokerRow, FantasyPokerTypeData::IndexList>> rows;
        rows.reserve(groups.size());
        for (auto& group : groups) {
            // The row is built from the group as an argument, before the construction of the pair
            // empties the group.
            rows.emplace_back(PokerRow(pokers, group), std::move(group));
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return sortStraightPoker(a.first, b.first); });
        for (size_t i = 0; i < rows.size(); ++i) {
            groups[i] = std::move(rows[i].second);
        }
        return;
    }
    // The height orders straights as the straight rule does: A-5-4-3-2 counts as five high. The
    // comparisons answer as the rule's would, so the sort leaves the groups in the same order.
    std::vector<std::pair<int, FantasyPokerTypeData::IndexList>> rows;
    rows.reserve(groups.size());
    for (auto& group : groups) {
        int high = 0;
        int low = 15;
        for (int index : group) {
            high = std::max(high, pokers[static_cast<size_t>(index)].getNum());
            low = std::min(low, pokers[static_cast<size_t>(index)].getNum());
        }
        // The groups are known to be straights, so an ace together with a two can only be
        // A-5-4-3-2. 10-J-Q-K-A has low 10 and keeps height 14.
        rows.emplace_back(high == 14 && low == 2 ? 5 : high, std::move(group));
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < rows.size(); ++i) {
        groups[i] = std::move(rows[i].second);
    }
}

} // namespace

// The rank lists end up highest first, which the group builders rely on: index 0 is the highest
// rank, and a reverse walk starts at the lowest.
bool sortPokerIndexsByNum(const std::pair<int, std::vector<int>>& a, const std::pair<int, std::vector<int>>& b) {
    return a.first > b.first;
}

// Equal straights must answer false both ways, as std::sort needs a strict ordering.
bool sortStraightPoker(const PokerRow& a, const PokerRow& b) {
    return PokerRow::compareStraight(a.ranks(), b.ranks()) > 0;
}

void FantasyPokerTypeData::resetAll() {
    pokers.clear();
    cleanData();
}

// The order of the steps matters. Cards are sorted before any position is recorded, combinations
// and rank lists exist before the builders read them, straights are sorted after classification,
// and the high-card list comes last because it copies the others.
void FantasyPokerTypeData::startSortPokerType(int sortMode) {
    cleanData();
    sortPoker(sortMode);
    // Three cards or fewer are only sorted. The lists stay empty and the counts zero, so
    // getGroupNum answers 0 for each valid category.
    if (pokers.size() <= 3) {
        return;
    }
    createPokergroup();
    createIndexsBySimplePokerNum();
    createFourOfAKind();
    createFullHouse();
    createThreeOfAKind();
    createTwoPair();
    createPair();
    classifyPokerGroups();
    sortStraight();
    sortStraightFlush();
    // The high-card list offers the groups of the other categories, strongest first. It must not
    // be a source here itself: appending to it while walking it would invalidate the loop.
    for (int category = POKER_TYPE_ROYAL_STRAIGHT_FLUSH; category >= POKER_TYPE_PAIR; --category) {
        for (const IndexList& group : groupsOf(category)) newGroup(highCardGroups) = group;
    }
    // Only a hand without any stronger group gets here. The chosen high-card groups come first,
    // then every plain combination.
    if (highCardGroups.empty()) {
        createHighCard();
        for (const IndexList& group : pokerGroups) newGroup(highCardGroups) = group;
    }
    for (int category = 0; category < kCategoryCount; ++category) {
        groupCounts[category] = static_cast<int>(groupsOf(category).size());
    }
}

// A cursor holds the number to hand out next, and 0 means a new round. With three groups the
// answers run 0, 1, 2, 0. An empty category also answers 0, so the caller has to check that the
// list has a group.
int FantasyPokerTypeData::getGroupNum(int category) {
    if (category < 0 || category >= kCategoryCount) {
        return -1;
    }
    // The fields are public; without the ten cursors and counts there is nothing to cycle.
    if (groupCursors.size() < kCategoryCount || groupCounts.size() < kCategoryCount) {
        return 0;
    }
    int& cursor = groupCursors[category];
    if (cursor != 0) {
        const int number = cursor++;
        if (cursor >= groupCounts[category]) {
            cursor = 0;
        }
        return number;
    }
    // Asking for another category starts every other one over.
    std::fill(groupCursors.begin(), groupCursors.end(), 0);
    // At this point all cursors are zero, so at most one category is ever in mid-round. A category
    // with a single group stays at 0 and repeats it.
    cursor = 1 < groupCounts[category] ? 1 : 0;
    return 0;
}

void FantasyPokerTypeData::cleanData() {
    // The groups are kept aside, so the next grouping rewrites them instead of allocating: the
    // combinations as they stand, since most groupings make as many, the others one by one.
    if (!pokerGroups.empty()) {
        // The test matters when two cleanings follow each other, as resetAll and then a new
        // grouping do. A second swap would bring the kept combinations back into pokerGroups, and
        // the loop below would break them up.
        spareCombinations_.swap(pokerGroups);
    }
    for (GroupList* list : {&pokerGroups, &royalStraightFlushGroups, &straightFlushGroups, &fourOfAKindGroups, &fullHouseGroups,
                            &flushGroups, &straightGroups, &threeOfAKindGroups, &twoPairGroups, &pairGroups,
                            &highCardGroups}) {
        for (IndexList& group : *list) spareLists_.push_back(std::move(group));
        list->clear();
    }
    fourIndexs.clear();
    threeIndexs.clear();
    pairIndexs.clear();
    singleIndexs.clear();
    // Assigning, rather than zeroing in place, also restores the length of ten that getGroupNum
    // checks for.
    groupCursors.assign(kCategoryCount, 0);
    groupCounts.assign(kCategoryCount, 0);
}

void FantasyPokerTypeData::sortPoker(int sortMode) {
    if (sortMode == 0) {
        PokerRules::sortPokerByNum(pokers);
    } else if (sortMode == 1) {
        PokerRules::sortPokerByType(pokers);
    }
}

// Five or more cards give all five-card combinations, 2002 of them for fourteen cards; four cards
// give the four three-card ones. The recycled lists are overwritten from the front, and `count`
// marks how many are in use.
void FantasyPokerTypeData::createPokergroup() {
    const int n = static_cast<int>(pokers.size());
    const int k = n >= 5 ? 5 : 3;
    pokerGroups.swap(spareCombinations_);
    size_t count = 0;
    const auto next = [&](size_t size) {
        // New lists are needed only once the recycled ones have run out.
        if (count == pokerGroups.size()) {
            newGroup(pokerGroups);
        }
        IndexList& group = pokerGroups[count++];
        group.resize(size);
        return group.data();
    };
    // Ascending index combinations in lexicographic order.
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            for (int c = b + 1; c < n; ++c) {
                if (k == 3) {
                    int* group = next(3);
                    group[0] = a;
                    group[1] = b;
                    group[2] = c;
                    continue;
                }
                for (int d = c + 1; d < n; ++d) {
                    for (int e = d + 1; e < n; ++e) {
                        int* group = next(5);
                        group[0] = a;
                        group[1] = b;
                        group[2] = c;
                        group[3] = d;
                        group[4] = e;
                    }
                }
            }
        }
    }
    // Going from fourteen cards to five needs one combination, so the other 2001 lists move to the
    // spares before the resize drops their emptied shells.
    for (size_t i = count; i < pokerGroups.size(); ++i) spareLists_.push_back(std::move(pokerGroups[i]));
    pokerGroups.resize(count);
}

// Puts each rank into the one list that matches how often it occurs, so a pair entry never comes
// from a three or four of a kind. A rank held more than four times goes into none.
void FantasyPokerTypeData::createIndexsBySimplePokerNum() {
    for (const Poker& card : pokers) {
        const int num = card.getNum();
        IndexList indexes = getSimplePokerIndexs(num);
        RankIndexs* target = nullptr;
        switch (indexes.size()) {
        case 4: target = &fourIndexs; break;
        case 3: target = &threeIndexs; break;
        case 2: target = &pairIndexs; break;
        case 1: target = &singleIndexs; break;
        default: break;
        }
        // Every card of a rank arrives here with the same positions, so two kings would otherwise
        // make two identical entries.
        if (target != nullptr && !hasPokerIndexs(*target, num)) {
            target->emplace_back(num, std::move(indexes));
        }
    }
    for (RankIndexs* list : {&fourIndexs, &threeIndexs, &pairIndexs, &singleIndexs}) {
        std::sort(list->begin(), list->end(), sortPokerIndexsByNum);
    }
}

FantasyPokerTypeData::IndexList FantasyPokerTypeData::getSimplePokerIndexs(int num) const {
    IndexList indexes;
    for (size_t i = 0; i < pokers.size(); ++i) {
        if (pokers[i].getNum() == num) indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

bool FantasyPokerTypeData::hasPokerIndexs(const RankIndexs& indexs, int num) {
    return std::any_of(indexs.begin(), indexs.end(), [num](const auto& entry) { return entry.first == num; });
}

// The returned reference holds only until the list grows again, so callers fill the group at once.
// Clearing a recycled list keeps its capacity, which is what saves the allocation.
FantasyPokerTypeData::IndexList& FantasyPokerTypeData::newGroup(GroupList& list) {
    if (spareLists_.empty()) {
        list.emplace_back();
    } else {
        list.push_back(std::move(spareLists_.back()));
        spareLists_.pop_back();
        list.back().clear();
    }
    return list.back();
}

// Each possible fifth card makes its own group: four kings with singles 9 and 3 give K-K-K-K-3,
// then K-K-K-K-9. Separate passes put all groups that use a single ahead of those that break up a
// pair, a three or another four.
void FantasyPokerTypeData::createFourOfAKind() {
    if (pokers.size() < 5) return;
    const auto add = [this](const IndexList& four, int fifth) {
        IndexList& group = newGroup(fourOfAKindGroups);
        group = four;
        group.push_back(fifth);
    };
    // Fifth cards: singles, then pair cards, then three-of-a-kind cards, then other fours; lowest rank first.
    for (const auto& four : fourIndexs) {
        for (auto single = singleIndexs.rbegin(); single != singleIndexs.rend(); ++single) add(four.second, single->second[0]);
    }
    for (const auto& four : fourIndexs) {
        for (auto pair = pairIndexs.rbegin(); pair != pairIndexs.rend(); ++pair) {
            for (auto index = pair->second.rbegin(); index != pair->second.rend(); ++index) add(four.second, *index);
        }
    }
    for (const auto& four : fourIndexs) {
        for (auto three = threeIndexs.rbegin(); three != threeIndexs.rend(); ++three) {
            for (auto index = three->second.rbegin(); index != three->second.rend(); ++index) add(four.second, *index);
        }
    }
    for (const auto& four : fourIndexs) {
        for (auto other = fourIndexs.rbegin(); other != fourIndexs.rend(); ++other) {
            // A four cannot supply its own fifth card, as that would list one position twice.
            if (other->first == four.first) continue;
            for (auto index = other->second.rbegin(); index != other->second.rend(); ++index) add(four.second, *index);
        }
    }
}

// Passes run from whole sets to broken ones, and getGroupNum's numbers follow that order. Threes
// of K and 8 with a pair of 5 give KKK55, 88855, KKK88, 888KK. Only the first cards of a larger
// set are taken; other suit choices get no group.
void FantasyPokerTypeData::createFullHouse() {
    if (pokers.size() < 5) return;
    // The first `aCount` cards of a, then the first `bCount` of b.
    const auto add = [this](const IndexList& a, size_t aCount, const IndexList& b, size_t bCount) {
        IndexList& group = newGroup(fullHouseGroups);
        group.assign(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(aCount));
        group.insert(group.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(bCount));
    };
    for (const auto& three : threeIndexs) {
        for (auto pair = pairIndexs.rbegin(); pair != pairIndexs.rend(); ++pair) add(three.second, 3, pair->second, 2);
    }
    for (const auto& three : threeIndexs) {
        for (auto other = threeIndexs.rbegin(); other != threeIndexs.rend(); ++other) {
            if (other->first != three.first) add(three.second, 3, other->second, 2);
        }
    }
    for (const auto& three : threeIndexs) {
        for (auto four = fourIndexs.rbegin(); four != fourIndexs.rend(); ++four) add(three.second, 3, four->second, 2);
    }
    for (const auto& four : fourIndexs) {
        // Here the pair's positions lead and the three cards follow, unlike in the other passes.
        for (auto pair = pairIndexs.rbegin(); pair != pairIndexs.rend(); ++pair) add(pair->second, 2, four.second, 3);
    }
    for (const auto& four : fourIndexs) {
        for (auto three = threeIndexs.rbegin(); three != threeIndexs.rend(); ++three) {
            add(four.second, 3, three->second, 2);
        }
    }
    for (const auto& four : fourIndexs) {
        for (auto other = fourIndexs.rbegin(); other != fourIndexs.rend(); ++other) {
            if (other->first != four.first) add(four.second, 3, other->second, 2);
        }
    }
}

// With four cards the group is the bare three, matching the three-card combinations made for that
// size. Otherwise two singles are added, and pairs are never broken up to provide them.
void FantasyPokerTypeData::createThreeOfAKind() {
    if (pokers.size() == 4) {
        for (const auto& three : threeIndexs) newGroup(threeOfAKindGroups) = three.second;
        return;
    }
    const int singles = static_cast<int>(singleIndexs.size());
    if (singles < 2) return;
    // The first group of each three of a kind takes the two lowest singles.
    for (const auto& three : threeIndexs) {
        // Singles Q, 9, 4 give the additions 4-9, 4-Q, 9-Q in that order; n singles make n(n-1)/2
        // groups per three.
        for (int a = singles - 1; a >= 1; --a) {
            for (int b = a - 1; b >= 0; --b) {
                IndexList& group = newGroup(threeOfAKindGroups);
                group = three.second;
                group.push_back(singleIndexs[a].second[0]);
                group.push_back(singleIndexs[b].second[0]);
            }
        }
    }
}

// Groups are made only for hands of 6, 9, 11 or 14 cards; for other sizes the list stays empty.
// P(0) is the highest pair and S(0) the highest single, so larger arguments mean lower ranks.
void FantasyPokerTypeData::createTwoPair() {
    const int n = static_cast<int>(pokers.size());
    const int pairs = static_cast<int>(pairIndexs.size());
    const int singles = static_cast<int>(singleIndexs.size());
    const auto P = [this](int k) -> const IndexList& { return pairIndexs[k].second; };
    const auto S = [this](int k) { return singleIndexs[k].second[0]; };
    const auto add = [this](const IndexList& a, const IndexList& b, std::initializer_list<int> kicker) {
        IndexList& group = newGroup(twoPairGroups);
        group = a;
        group.insert(group.end(), b.begin(), b.end());
        group.insert(group.end(), kicker.begin(), kicker.end());
    };
    if (n == 6) {
        // With three pairs and no single, the lowest pair gives up one card as the kicker.
        if (pairs == 3) {
            add(P(0), P(1), {P(2)[0]});
        } else if (pairs == 2 && singles >= 1) {
            add(P(0), P(1), {S(0)});
        }
    } else if (n == 9) {
        // The second-highest pair is in all three groups, joined in turn by the third, the highest
        // and the lowest pair.
        if (pairs == 4 && singles >= 1) {
            add(P(1), P(2), {S(0)});
            add(P(1), P(0), {S(0)});
            add(P(1), P(3), {S(0)});
        } else if (pairs == 3 && singles == 3) {
            add(P(1), P(2), {S(1)});
            add(P(1), P(0), {S(1)});
            add(P(0), P(2), {S(1)});
        } else if (pairs == 2 && singles == 5) {
            // Of five singles the second lowest is the kicker.
            add(P(0), P(1), {S(3)});
        } else if (pairs == 2 && (singles == 1 || singles == 2)) {
            add(P(0), P(1), {S(0)});
        }
    } else if (n == 11) {
        // Without a single the group is the two pairs alone.
        const int kicker = singles == 0 ? -1 : S(singles == 1 ? 0 : singles - 1);
        // Each pair is matched with the lowest partner first: three pairs give 0 with 2, 0 with 1,
        // then 1 with 2. Positions are never negative, so -1 can stand for no kicker.
        for (int k = 0; k < pairs; ++k) {
            for (int m = pairs - 1; m > k; --m) {
                if (kicker < 0) {
                    add(P(k), P(m), {});
                } else {
                    add(P(k), P(m), {kicker});
                }
            }
        }
    } else if (n == 14) {
        if (singles >= 1) {
            for (int k = 0; k < pairs; ++k) {
                for (int m = pairs - 1; m > k; --m) add(P(k), P(m), {S(singles - 1)});
            }
        } else {
            // The lowest pair gives the kicker, so it is never one of the two pairs.
            for (int k = 0; k < pairs; ++k) {
                // Starting at pairs - 2 keeps the kicker's pair out. Four pairs give 0 with 2, 0
                // with 1 and 1 with 2, each with a card of pair 3.
                for (int m = pairs - 2; m > k; --m) add(P(k), P(m), {P(pairs - 1)[0]});
            }
        }
    }
}

void FantasyPokerTypeData::createPair() {
    const int n = static_cast<int>(pokers.size());
    const int pairs = static_cast<int>(pairIndexs.size());
    const int singles = static_cast<int>(singleIndexs.size());
    const auto S = [this](int k) { return singleIndexs[k].second[0]; };
    const auto add = [this](const IndexList& pair, std::initializer_list<int> rest) {
        IndexList& group = newGroup(pairGroups);
        group = pair;
        group.insert(group.end(), rest.begin(), rest.end());
    };
    if (n == 4) {
        // Four cards make three-card groups, so the pair takes just one more card, from the lower
        // pair or the highest single.
        if (pairs == 2) {
            add(pairIndexs[0].second, {pairIndexs[1].second[0]});
        } else if (pairs == 1 && singles >= 1) {
            add(pairIndexs[0].second, {S(0)});
        }
        return;
    }
    if (n == 6) {
        // Six cards with one pair use the three highest singles and leave the lowest.
        if (pairs == 1 && singles == 4) {
            add(pairIndexs[0].second, {S(0), S(1), S(2)});
        }
        return;
    }
    // Below three singles the index singles - 3 would be negative.
    if (singles < 3) return;
    // With more than three singles the lowest one is left out.
    const int last = singles == 3 ? S(singles - 1) : S(singles - 4);
    for (const auto& pair : pairIndexs) {
        // Singles K, J, 9, 6, 3 add 9, 6 and J, so both the king and the 3 stay free.
        add(pair.second, {S(singles - 3), S(singles - 2), last});
    }
}

// Runs only when no stronger group exists. Eleven singles yield two groups without a common card,
// leaving the lowest single over; nine yield one group led by the highest. Other counts add
// nothing, and the caller's plain combinations serve alone.
void FantasyPokerTypeData::createHighCard() {
    const auto S = [this](int k) { return singleIndexs[k].second[0]; };
    if (singleIndexs.size() == 11) {
        highCardGroups.push_back({S(0), S(6), S(7), S(8), S(9)});
        highCardGroups.push_back({S(1), S(2), S(3), S(4), S(5)});
    } else if (singleIndexs.size() == 9) {
        highCardGroups.push_back({S(0), S(4), S(5), S(6), S(7)});
    }
}

void FantasyPokerTypeData::classifyPokerGroups() {
    // The masks need ranks and suits that fit their bits, and the arrays below hold fourteen
    // entries. Other hands take the slower route through PokerRow.
    if (!inDeck(pokers) || pokers.size() > static_cast<size_t>(kMaxCards)) {
        classifyPokerGroupsCardByCard();
        return;
    }
    // Bit r stands for rank r: 0x7C00 sets bits 10 to 14, and the wheel sets bit 14 with bits 2 to
    // 5.
    constexpr uint32_t kRoyal = 0x7C00;
    constexpr uint32_t kWheel = (1u << 14) | 0x3C;
    uint32_t rankBits[kMaxCards] = {};
    uint32_t suitBits[kMaxCards] = {};
    for (size_t i = 0; i < pokers.size(); ++i) {
        rankBits[i] = 1u << pokers[i].getNum();
        suitBits[i] = 1u << pokers[i].getType();
    }
    // Three-card combinations are never a flush or a straight.
    if (pokers.size() < PokerRow::kMaxCards) return;
    // The combinations in the order of pokerGroups, with rank and suit masks built up level by level.
    const int n = static_cast<int>(pokers.size());
    size_t group = 0;
    // The lowest set bit times 31 gives five bits in a row. For 5 to 9 the mask is 0x3E0 and its
    // lowest bit 0x20, and 0x20 * 31 = 0x3E0.
    const auto classify = [&](uint32_t ranks, uint32_t suits) {
        // Five different ranks in a run (or ace to five); a repeated rank leaves fewer than five bits.
        const bool straight = ranks == kWheel || ranks == (ranks & (0u - ranks)) * 31;
        // Each card has one suit bit, so the combined AND is nonzero only when all five share it.
        const bool flush = suits != 0;
        if (straight && flush) {
            // The combination is copied, not moved, because pokerGroups may still have to feed the
            // high-card list.
            newGroup(ranks == kRoyal ? royalStraightFlushGroups : straightFlushGroups) = pokerGroups[group];
        } else if (flush) {
            newGroup(flushGroups) = pokerGroups[group];
        } else if (straight) {
            newGroup(straightGroups) = pokerGroups[group];
        }
        // Advances for unmatched combinations too. These loops must visit cards in the same order
        // as createPokergroup, or the masks would describe another group than the one copied.
        ++group;
    };
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            const uint32_t ranksB = rankBits[a] | rankBits[b];
            const uint32_t suitsB = suitBits[a] & suitBits[b];
            for (int c = b + 1; c < n; ++c) {
                const uint32_t ranksC = ranksB | rankBits[c];
                const uint32_t suitsC = suitsB & suitBits[c];
                for (int d = c + 1; d < n; ++d) {
                    const uint32_t ranksD = ranksC | rankBits[d];
                    const uint32_t suitsD = suitsC & suitBits[d];
                    for (int e = d + 1; e < n; ++e) classify(ranksD | rankBits[e], suitsD & suitBits[e]);
                }
            }
        }
    }
}

// Tests the strongest type first, so a straight flush is not also listed as a flush or a straight,
// the same precedence as with the masks.
void FantasyPokerTypeData::classifyPokerGroupsCardByCard() {
    for (const IndexList& group : pokerGroups) {
        if (group.size() != PokerRow::kMaxCards) continue;
        const PokerRow row(pokers, group);
        if (row.isRoyalStraightFlush()) {
            royalStraightFlushGroups.push_back(group);
        } else if (row.isStraightFlush()) {
            straightFlushGroups.push_back(group);
        } else if (row.isFlush()) {
            flushGroups.push_back(group);
        } else if (row.isStraight()) {
            straightGroups.push_back(group);
        }
    }
}

// Royal flushes need no such sorting, as they are all equally high.
void FantasyPokerTypeData::sortStraight() {
    sortByStraightHeight(straightGroups, pokers);
}

void FantasyPokerTypeData::sortStraightFlush() {
    sortByStraightHeight(straightFlushGroups, pokers);
}

// Any number without a case yields the high-card list, so range checks belong to the caller, as in
// getGroupNum.
const FantasyPokerTypeData::GroupList& FantasyPokerTypeData::groupsOf(int category) const {
    switch (category) {
    case POKER_TYPE_ROYAL_STRAIGHT_FLUSH: return royalStraightFlushGroups;
    case POKER_TYPE_STRAIGHT_FLUSH: return straightFlushGroups;
    case POKER_TYPE_FOUR_OF_A_KIND: return fourOfAKindGroups;
    case POKER_TYPE_FULL_HOUSE: return fullHouseGroups;
    case POKER_TYPE_FLUSH: return flushGroups;
    case POKER_TYPE_STRAIGHT: return straightGroups;
    case POKER_TYPE_THREE_OF_A_KIND: return threeOfAKindGroups;
    case POKER_TYPE_TWO_PAIR: return twoPairGroups;
    case POKER_TYPE_PAIR: return pairGroups;
    default: return highCardGroups;
    }
}
