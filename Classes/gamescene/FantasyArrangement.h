#pragma once

#include <vector>

#include "model/Poker.h"
#include "utils/FantasyPokerTypeData.h"

// What the Fantasyland screen arranges, without the screen: the hand with its hand-type groups, the
// raised cards, the three rows, the foul check, the send list and the fill at a timeout. The screen
// shows this state after every step. Main thread only.
class FantasyArrangement {
public:
    static constexpr int HAND_MAX = 14;
    static constexpr int ROW_COUNT = 3;
    static constexpr int TYPE_COUNT = 10;
    static constexpr int STAGE_NONE = 0;
    static constexpr int STAGE_DOWN = 1;
    static constexpr int STAGE_UP = 2;

    // The first pair of rows in the wrong order; both -1 when the board is sound.
    struct Foul {
        int first = -1;
        int second = -1;
        bool isFoul() const { return first >= 0; }
    };

    FantasyArrangement();

    // Empty hand, no stages, no raise, empty rows, not submitted.
    void resetAll();
    // The hand becomes these cards (at most fourteen); call pokerChange next.
    void setHand(std::vector<Poker> pokers);
    // Sorts and regroups the hand and lowers every card.
    void pokerChange();

    int getSortType() const { return sortType_; }
    void setSortType(int sortType) { sortType_ = sortType; }

    // A tap on hand card `index`: raises or lowers it; a hand raise is never a group.
    bool tapPoker(int index);
    // The next group of hand category `type`; false when that list has no such group.
    bool raiseType(int type);
    // Lowers everything, then raises the group (hand indices).
    void upPoker(const std::vector<int>& group);
    // With 4 or 6 cards left, raises the first group for the last row.
    bool autoUpPoker();
    // Moves the raised cards into the row, then regroups and raises automatically; false (and
    // nothing changes) when the row's put button would be disabled.
    bool putPoker(int row);
    // Returns a row to the hand and regroups; the returned cards are those that left the row.
    std::vector<Poker> reSelect(int row);

    Foul checkFoul() const;
    // Exchanges the middle and bottom rows with their cells; false once submitted.
    bool switchMiddleBottom();

    // The timeout fill: regroups, then fills bottom, middle and top from the first group of the
    // strongest list. Answers whether nothing had been put before (the time-out flag of the send).
    bool fillRows();
    // A fouled board whose middle beats its bottom is sent switched, the repair the foul tip offers.
    bool repairFoul();

    // The 13 cards to send, top to bottom with their cells, and marks the board submitted; false
    // (nothing marked) when already submitted or the rows do not hold 13 cards.
    bool takeSubmit(std::vector<Poker>& pokers);
    bool isSubmitted() const { return submitted_; }
    void setSubmitted(bool submitted) { submitted_ = submitted; }

    int getUpPokerNum() const;
    bool isOkEnabled() const;
    bool isPutEnabled(int row) const;
    bool isReSelectVisible(int row) const;
    // Per hand category, whether the hand holds a group of it.
    std::vector<bool> getTypeFlags() const;

    const std::vector<Poker>& getHand() const { return grouping_.pokers; }
    const std::vector<int>& getStages() const { return stages_; }
    const std::vector<Poker>& getRow(int row) const;
    const std::vector<std::vector<Poker>>& getRows() const { return rows_; }
    const std::vector<int>& getRaisedGroup() const { return raisedGroup_; }
    int getRaisedGroupCategory() const { return raisedGroupCategory_; }
    const FantasyPokerTypeData::GroupList& getGroups(int type) const;

private:
    static int getRowCapacity(int row);
    Foul checkFoulCardByCard() const;
    // Whether the groups were made from exactly the hand and sort type there are now.
    bool groupingCurrent() const;
    void clearRaise();
    void setPokerStage();
    std::vector<Poker> handCards(const std::vector<int>& group) const;
    bool raiseGroupAt(int type, int number);
    void keepTopOfFive();
    void setRowPos(int row);
    bool rowFull(int row) const;

    FantasyPokerTypeData grouping_;
    std::vector<Poker> groupedHand_;
    int groupedSortType_ = 0;
    bool grouped_ = false;
    std::vector<std::vector<Poker>> rows_;
    std::vector<int> stages_;
    std::vector<int> raisedGroup_;
    int raisedGroupCategory_ = -1;
    int sortType_ = 0;
    bool submitted_ = false;
};
