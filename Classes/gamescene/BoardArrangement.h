#pragma once

#include <bitset>
#include <vector>

#include "model/Poker.h"

// What the user arranges on the table, without the screen: the three or five hand cards and the cell
// each stands on, the card held by the finger, which cell a dropped card may take, the OK rule, the
// fill at a timeout, the slide of placed cards to the front of their rows and the discard. The
// table screen draws this state after every step. Main thread only.
//
// Cells 0-12 are the board (top 0-2, middle 3-7, bottom 8-12), 13-15 the three-card hand, 16-20 the
// five-card hand; -1 is the cell of the held card.
class BoardArrangement {
public:
    static constexpr int BOARD_CELLS = 13;
    static constexpr int FIRST_HAND_CELL = 13;
    static constexpr int LAST_HAND_CELL = 15;
    static constexpr int FIRST_FIVE_HAND_CELL = 16;
    // The whole board for firstEmptyCell, beside the rows 0-2.
    static constexpr int ANY_ROW = 3;

    // The board cells that hold the cards of earlier deals.
    using Finished = std::bitset<BOARD_CELLS>;

    // A placed card that slides to an emptier cell nearer the front of its row.
    struct Slide {
        int index = -1;
        int from = -1;
        int to = -1;
    };

    static bool onBoard(int cell) { return cell >= 0 && cell < BOARD_CELLS; }
    static bool inHand(int cell) { return cell >= FIRST_HAND_CELL && cell <= LAST_HAND_CELL; }

    // A newly dealt hand: each card stands on the cell its record carries.
    void deal(std::vector<Poker> cards);
    // No hand and no held card; the submitted flag stays.
    void clear();

    const std::vector<Poker>& getHand() const { return hand_; }
    int size() const { return static_cast<int>(hand_.size()); }
    int getCell(int index) const { return hand_[index].getPos(); }
    void setCell(int index, int cell) { hand_[index].setPos(cell); }
    // The hand card on this cell, or -1.
    int cardAt(int cell) const;
    int placedCount() const;
    // The placed cards in hand order, with their cells: what is submitted.
    std::vector<Poker> getPlaced() const;
    // The first free cell of a row (0-2) or of the whole board (ANY_ROW); -1 when none.
    int firstEmptyCell(int range, const Finished& finished) const;

    // The hand is open to the finger.
    void open() { operable_ = true; }
    bool isOperable() const { return operable_; }
    bool mayPickUp() const { return operable_ && held_ < 0 && !submitted_; }
    void pickUp(int index);
    int getHeld() const { return held_; }
    int getHeldFrom() const { return heldFrom_; }
    // The held card is off its cell, following the finger.
    bool isDragging() const { return held_ >= 0 && getCell(held_) == -1; }
    // The cells the held card may be dropped on are 0 to lastDropCell; of those, canDropOn says which.
    int lastDropCell() const { return size() == 3 ? LAST_HAND_CELL : BOARD_CELLS - 1; }
    bool canDropOn(int cell, const Finished& finished) const;
    // Puts the held card on the target (its own cell when -1): a card there takes the held card's
    // cell, and with the third card placed another returns to the hand. Answers the cards moved
    // besides the held one.
    std::vector<int> drop(int target);
    // The held card has settled; the hand opens again unless submitted meanwhile.
    void settle();
    // OK may be pressed: not submitted, two of three or all five placed.
    bool isOkEnabled() const;

    bool isSubmitted() const { return submitted_; }
    void setSubmitted(bool submitted) { submitted_ = submitted; }
    // OK: false (nothing changes) when a card is held or the hand was submitted.
    bool submit();
    // The turn timer: false when submitted already. Otherwise puts a held card back, fills the board
    // as the rules fill it and marks the hand submitted; `timedOut` is whether nothing had been
    // placed.
    bool autoSubmit(const Finished& finished, bool& timedOut);
    // The hand's submit has been accepted: its cards leave the hand, which stays closed.
    void accept();
    // Moves placed cards, board cell by board cell, to the first free cell before them in their row.
    std::vector<Slide> slideToFront(const Finished& finished);
    // The hand card on a hand cell, the discard; -1 when none.
    int discardIndex() const;

private:
    bool occupied(int cell, const Finished& finished) const;
    // A held card goes back to where it was taken from.
    void forceStop();
    void autoPlace(const Finished& finished);

    std::vector<Poker> hand_;
    int held_ = -1;
    int heldFrom_ = -1;
    bool operable_ = false;
    bool submitted_ = false;
};
