/*
 * Moves cards between a hand and three rows, with one stage slot per hand index telling whether
 * that card is absent, lowered or raised. A raise, by tap or by group, only marks slots; putPoker
 * moves the marked cards into a row, then pokerChange regroups and lowers what is left. Groups are
 * lists of hand indices, so they hold only until the hand changes, and a change of hand has to be
 * followed by pokerChange. checkFoul compares the finished rows, and takeSubmit hands them out and
 * blocks a second send until submitted_ is cleared.
 */
#include "gamescene/FantasyArrangement.h"

#include <cstddef>
#include <cstdint>

#include "engine/Log.h"
#include "utils/PokerUtil.h"
#include "utils/RowStrength.h"

namespace {

constexpr int kSendCount = 13;

int sizeOf(const std::vector<Poker>& pokers) {
    return static_cast<int>(pokers.size());
}

} // namespace

FantasyArrangement::FantasyArrangement()
    : rows_(ROW_COUNT), stages_(HAND_MAX, STAGE_NONE) {
    grouping_.resetAll();
}

void FantasyArrangement::resetAll() {
    // The hand is emptied first because setPokerStage reads its size. The sort type is kept across
    // a reset.
    grouping_.resetAll();
    grouped_ = false;
    setPokerStage();
    clearRaise();
    rows_.assign(ROW_COUNT, {});
    submitted_ = false;
}

void FantasyArrangement::setHand(std::vector<Poker> pokers) {
    if (pokers.size() > static_cast<size_t>(HAND_MAX)) {
        engine::Log::print("FantasyArrangement: %d cards dealt, keeping %d", sizeOf(pokers), HAND_MAX);
        // The filler card is never used, since this resize only shrinks.
        pokers.resize(HAND_MAX, Poker(0, 0, -1));
    }
    grouping_.pokers = std::move(pokers);
}

void FantasyArrangement::pokerChange() {
    if (groupingCurrent()) {
        // The same cards in the same order group the same way: only the turns start over.
        grouping_.groupCursors.assign(TYPE_COUNT, 0);
    } else {
        grouping_.startSortPokerType(sortType_);
        // Copied after the sort, so a later comparison is made against the sorted order the
        // groups' indices refer to.
        groupedHand_ = grouping_.pokers;
        groupedSortType_ = sortType_;
        grouped_ = true;
    }
    clearRaise();
    setPokerStage();
}

bool FantasyArrangement::groupingCurrent() const {
    const std::vector<Poker>& hand = grouping_.pokers;
    if (!grouped_ || groupedSortType_ != sortType_ || hand.size() != groupedHand_.size()) {
        return false;
    }
    // Position counts as well as suit and number: a card that has been in a row carries that row's
    // cell.
    for (size_t i = 0; i < hand.size(); ++i) {
        const Poker& a = hand[i];
        const Poker& b = groupedHand_[i];
        if (a.getType() != b.getType() || a.getNum() != b.getNum() || a.getPos() != b.getPos()) return false;
    }
    // A sort moves nothing only when no two cards tie in its order.
    for (size_t i = 1; i < hand.size(); ++i) {
        if (sortType_ == 0 && !PokerUtil::sortByNumType(hand[i - 1], hand[i])) return false;
        if (sortType_ == 1 && !PokerUtil::sortByTypeNum(hand[i - 1], hand[i])) return false;
    }
    return true;
}

bool FantasyArrangement::tapPoker(int index) {
    if (index < 0 || index >= HAND_MAX || stages_[index] == STAGE_NONE) {
        return false;
    }
    stages_[index] = stages_[index] == STAGE_DOWN ? STAGE_UP : STAGE_DOWN;
    // Forgetting the group matters for the top row: five cards raised by hand have category -1, so
    // isPutEnabled refuses them there but accepts them for the middle or bottom.
    clearRaise();
    return true;
}

bool FantasyArrangement::raiseType(int type) {
    // Without this check an unknown type would fall into the default of getGroups and raise a
    // high-card group.
    if (type < 0 || type >= TYPE_COUNT) {
        return false;
    }
    return raiseGroupAt(type, grouping_.getGroupNum(type));
}

void FantasyArrangement::upPoker(const std::vector<int>& group) {
    const int n = sizeOf(grouping_.pokers);
    // Every index is checked before anything changes, so a group that does not fit the hand leaves
    // the current raise as it was.
    for (int index : group) {
        if (index < 0 || index >= n) {
            engine::Log::print("FantasyArrangement: group index %d outside a hand of %d", index, n);
            return;
        }
    }
    raisedGroup_ = group;
    // Worked out from the cards themselves, not from the list the group came from; isPutEnabled
    // and keepTopOfFive decide by it.
    raisedGroupCategory_ = PokerUtil::getPokerGroupType(handCards(group));
    setPokerStage();
    for (int index : group) {
        if (stages_[index] == STAGE_DOWN) stages_[index] = STAGE_UP;
    }
}

bool FantasyArrangement::autoUpPoker() {
    const size_t n = grouping_.pokers.size();
    // With 14 cards dealt, 14 - 5 - 5 = 4 are left when only the top row is open, and 14 - 3 - 5 =
    // 6 when a five-card row is.
    if (n != 4 && n != 6) {
        return false;
    }
    return raiseGroupAt(POKER_TYPE_HIGH_CARD, grouping_.getGroupNum(POKER_TYPE_HIGH_CARD));
}

bool FantasyArrangement::putPoker(int row) {
    if (!isPutEnabled(row)) {
        return false;
    }
    // A tap clears the raised group, so a size of 5 here means the stages still show exactly that
    // group. It is cut down before the cards are copied.
    if (row == ROW_TOP && raisedGroup_.size() == 5) {
        keepTopOfFive();
    }
    std::vector<Poker>& cards = rows_[row];
    for (int i = 0; i < sizeOf(grouping_.pokers); ++i) {
        if (stages_[i] == STAGE_UP) cards.push_back(grouping_.pokers[i]);
    }
    setRowPos(row);
    // Erasing from the back keeps the lower indices in step with stages_. With cards 2 and 5
    // raised, erasing 2 first would shift card 5 to index 4 and the wrong card would go.
    for (int i = sizeOf(grouping_.pokers) - 1; i >= 0; --i) {
        if (stages_[i] == STAGE_UP) grouping_.pokers.erase(grouping_.pokers.begin() + i);
    }
    // The stages still describe the longer hand until this call. The automatic raise has to come
    // after it, as it lowers everything.
    pokerChange();
    autoUpPoker();
    return true;
}

std::vector<Poker> FantasyArrangement::reSelect(int row) {
    if (row < 0 || row >= ROW_COUNT) {
        return {};
    }
    std::vector<Poker> returned;
    // The swap empties the row in one step. An empty row gives nothing back, but any raise is
    // still cleared below.
    returned.swap(rows_[row]);
    grouping_.pokers.insert(grouping_.pokers.end(), returned.begin(), returned.end());
    pokerChange();
    return returned;
}

FantasyArrangement::Foul FantasyArrangement::checkFoul() const {
    uint32_t top = 0;
    uint32_t middle = 0;
    uint32_t bottom = 0;
    // Each row is worked out once and strengths order as rows do; a row the strengths cannot take
    // sends the board through the full comparison.
    if (RowStrength::of(rows_[ROW_TOP], top) && RowStrength::of(rows_[ROW_MIDDLE], middle) &&
        RowStrength::of(rows_[ROW_BOTTOM], bottom)) {
        // The top row must be strictly weaker than both others, while middle and bottom may tie.
        // With strengths 6, 9 and 5 the second test answers top and bottom before the middle is
        // compared with the bottom, so repairFoul leaves that board alone: a switch would put 5
        // under the top's 6.
        if (top >= middle) return {ROW_TOP, ROW_MIDDLE};
        if (top >= bottom) return {ROW_TOP, ROW_BOTTOM};
        if (middle > bottom) return {ROW_MIDDLE, ROW_BOTTOM};
        return {};
    }
    return checkFoulCardByCard();
}

// Keeps the same order of tests and the same treatment of ties as checkFoul, so the answer does
// not depend on which path a board takes.
FantasyArrangement::Foul FantasyArrangement::checkFoulCardByCard() const {
    if (PokerUtil::comparePoker(rows_[ROW_TOP], rows_[ROW_MIDDLE]) >= 0) return {ROW_TOP, ROW_MIDDLE};
    if (PokerUtil::comparePoker(rows_[ROW_TOP], rows_[ROW_BOTTOM]) >= 0) return {ROW_TOP, ROW_BOTTOM};
    if (PokerUtil::comparePoker(rows_[ROW_MIDDLE], rows_[ROW_BOTTOM]) > 0) return {ROW_MIDDLE, ROW_BOTTOM};
    return {};
}

bool FantasyArrangement::switchMiddleBottom() {
    if (submitted_) {
        return false;
    }
    rows_[ROW_MIDDLE].swap(rows_[ROW_BOTTOM]);
    // The cards carry their own cell, so both rows are renumbered after the swap.
    setRowPos(ROW_MIDDLE);
    setRowPos(ROW_BOTTOM);
    return true;
}

bool FantasyArrangement::fillRows() {
    pokerChange();
    // Read before the loop, because each put shrinks the hand. Only a full hand of 14 counts.
    const bool isTimeOut = grouping_.pokers.size() == static_cast<size_t>(HAND_MAX);
    // The bottom row picks first and the top last, since each put regroups what remains. A hand of
    // 14 goes to 9, then 4, then 1. If a raise finds no group, the row can stay short, and
    // takeSubmit then refuses the board.
    for (int row : {ROW_BOTTOM, ROW_MIDDLE, ROW_TOP}) {
        if (rowFull(row)) continue;
        raiseGroupAt(POKER_TYPE_HIGH_CARD, grouping_.getGroupNum(POKER_TYPE_HIGH_CARD));
        putPoker(row);
    }
    return isTimeOut;
}

bool FantasyArrangement::repairFoul() {
    // A top row at or above either other row stays fouled after any exchange of those two; a middle
    // row above the bottom one is always cured by it.
    const Foul foul = checkFoul();
    // A sound board answers -1 for both rows and leaves here too.
    if (foul.first != ROW_MIDDLE || foul.second != ROW_BOTTOM) {
        return false;
    }
    return switchMiddleBottom();
}

bool FantasyArrangement::takeSubmit(std::vector<Poker>& pokers) {
    if (submitted_) {
        return false;
    }
    // Gathered in a local list, so a refusal leaves the caller's vector untouched.
    std::vector<Poker> list;
    for (const auto& row : rows_) list.insert(list.end(), row.begin(), row.end());
    if (sizeOf(list) != kSendCount) {
        engine::Log::print("FantasyArrangement: %d cards in the rows, not sent", sizeOf(list));
        return false;
    }
    submitted_ = true;
    pokers = std::move(list);
    return true;
}

int FantasyArrangement::getUpPokerNum() const {
    int count = 0;
    for (int stage : stages_) {
        if (stage == STAGE_UP) ++count;
    }
    return count;
}

// Looks only at whether the rows are full; a fouled board passes as well.
bool FantasyArrangement::isOkEnabled() const {
    return rowFull(ROW_TOP) && rowFull(ROW_MIDDLE) && rowFull(ROW_BOTTOM);
}

bool FantasyArrangement::isPutEnabled(int row) const {
    const int raised = getUpPokerNum();
    switch (row) {
    case ROW_TOP: {
        // Three cards can form no more than a high card, a pair or three of a kind, so a raised
        // group of five may go to the top only in these categories. keepTopOfFive then picks which
        // of its cards go.
        const bool topGroup = raisedGroupCategory_ == POKER_TYPE_HIGH_CARD || raisedGroupCategory_ == POKER_TYPE_PAIR ||
                              raisedGroupCategory_ == POKER_TYPE_THREE_OF_A_KIND;
        return (raised == 3 || (raised == 5 && topGroup)) && rows_[ROW_TOP].size() <= 2;
    }
    case ROW_MIDDLE:
    case ROW_BOTTOM:
        return raised == 5 && rows_[row].size() <= 4;
    default:
        return false;
    }
}

bool FantasyArrangement::isReSelectVisible(int row) const {
    // The range test comes first because rowFull indexes rows_ unchecked.
    return row >= 0 && row < ROW_COUNT && rowFull(row);
}

std::vector<bool> FantasyArrangement::getTypeFlags() const {
    std::vector<bool> flags(TYPE_COUNT);
    for (int type = 0; type < TYPE_COUNT; ++type) flags[type] = !getGroups(type).empty();
    return flags;
}

const std::vector<Poker>& FantasyArrangement::getRow(int row) const {
    // Static, so the reference returned for an unknown row stays valid.
    static const std::vector<Poker> none;
    return row >= 0 && row < ROW_COUNT ? rows_[row] : none;
}

const FantasyPokerTypeData::GroupList& FantasyArrangement::getGroups(int type) const {
    switch (type) {
    case POKER_TYPE_PAIR: return grouping_.pairGroups;
    case POKER_TYPE_TWO_PAIR: return grouping_.twoPairGroups;
    case POKER_TYPE_THREE_OF_A_KIND: return grouping_.threeOfAKindGroups;
    case POKER_TYPE_STRAIGHT: return grouping_.straightGroups;
    case POKER_TYPE_FLUSH: return grouping_.flushGroups;
    case POKER_TYPE_FULL_HOUSE: return grouping_.fullHouseGroups;
    case POKER_TYPE_FOUR_OF_A_KIND: return grouping_.fourOfAKindGroups;
    case POKER_TYPE_STRAIGHT_FLUSH: return grouping_.straightFlushGroups;
    case POKER_TYPE_ROYAL_STRAIGHT_FLUSH: return grouping_.royalStraightFlushGroups;
    default: return grouping_.highCardGroups;
    }
}

int FantasyArrangement::getRowCapacity(int row) {
    return row == ROW_TOP ? 3 : 5;
}

void FantasyArrangement::clearRaise() {
    raisedGroup_.clear();
    // -1 matches no category, so it never opens the top row to five cards.
    raisedGroupCategory_ = -1;
}

// Keeps stages_ at HAND_MAX slots whatever the hand's size: with 9 cards, slots 0 to 8 are down
// and 9 to 13 are none.
void FantasyArrangement::setPokerStage() {
    const int n = sizeOf(grouping_.pokers);
    for (int i = 0; i < HAND_MAX; ++i) stages_[i] = i < n ? STAGE_DOWN : STAGE_NONE;
}

// Indices are not checked here; upPoker checks a group against the hand before using it.
std::vector<Poker> FantasyArrangement::handCards(const std::vector<int>& group) const {
    std::vector<Poker> cards;
    cards.reserve(group.size());
    for (int index : group) cards.push_back(grouping_.pokers[static_cast<size_t>(index)]);
    return cards;
}

bool FantasyArrangement::raiseGroupAt(int type, int number) {
    const auto& groups = getGroups(type);
    if (number < 0 || number >= static_cast<int>(groups.size())) {
        engine::Log::print("FantasyArrangement: no group %d among the %d of type %d", number,
                           static_cast<int>(groups.size()), type);
        return false;
    }
    upPoker(groups[static_cast<size_t>(number)]);
    return true;
}

void FantasyArrangement::keepTopOfFive() {
    const std::vector<int> group = raisedGroup_;
    const std::vector<Poker> cards = handCards(group);
    std::vector<int> kept;
    switch (raisedGroupCategory_) {
    case POKER_TYPE_HIGH_CARD: kept = PokerUtil::getHighCardIndex(cards); break;
    case POKER_TYPE_PAIR: kept = PokerUtil::getPairIndex(cards); break;
    case POKER_TYPE_THREE_OF_A_KIND: kept = PokerUtil::getThreeOfAKindIndex(cards); break;
    default: break;
    }
    setPokerStage();
    for (int position : kept) {
        // The helpers answer positions within the five cards, which the group maps back to hand
        // indices. For a group 1, 4, 6, 8, 9, kept positions 0, 1, 2 raise hand cards 1, 4 and 6.
        if (position >= 0 && position < static_cast<int>(group.size())) stages_[group[position]] = STAGE_UP;
    }
}

void FantasyArrangement::setRowPos(int row) {
    std::vector<Poker>& cards = rows_[row];
    for (int col = 0; col < sizeOf(cards); ++col) cards[col].setPos(PokerUtil::transformPos(row, col));
}

bool FantasyArrangement::rowFull(int row) const {
    return sizeOf(rows_[row]) >= getRowCapacity(row);
}
