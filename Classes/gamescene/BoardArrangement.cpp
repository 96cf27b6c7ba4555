/*
 * Keeps the user's hand as a list of cards, each with its cell, and works out the moves from those
 * cells. A drag runs pickUp, canDropOn, drop and settle in that order; submit or autoSubmit closes
 * the hand and accept empties it. The held card's cell is -1, so searches and counts pass over it
 * while it is in the air. Cells filled by earlier deals are not in hand_ and come in as the
 * finished argument where they matter.
 */
#include "gamescene/BoardArrangement.h"

#include "utils/PokerUtil.h"

void BoardArrangement::deal(std::vector<Poker> cards)
{
    hand_ = std::move(cards);
}

void BoardArrangement::clear()
{
    hand_.clear();
    held_ = -1;
    operable_ = false;
}

int BoardArrangement::cardAt(int cell) const
{
    for (int i = 0; i < size(); ++i) {
        if (hand_[i].getPos() == cell) {
            return i;
        }
    }
    return -1;
}

int BoardArrangement::placedCount() const
{
    int placed = 0;
    for (const Poker& card : hand_) {
        placed += onBoard(card.getPos()) ? 1 : 0;
    }
    return placed;
}

std::vector<Poker> BoardArrangement::getPlaced() const
{
    std::vector<Poker> placed;
    for (const Poker& card : hand_) {
        if (onBoard(card.getPos())) {
            placed.push_back(card);
        }
    }
    return placed;
}

bool BoardArrangement::occupied(int cell, const Finished& finished) const
{
    // finished has 13 bits, so hand cells, from 13 on, must not be looked up in it.
    return cardAt(cell) >= 0 || (onBoard(cell) && finished[cell]);
}

int BoardArrangement::firstEmptyCell(int range, const Finished& finished) const
{
    static constexpr int kFirst[4] = {0, 3, 8, 0};
    static constexpr int kLast[4] = {2, 7, 12, 12};
    if (range < 0 || range > ANY_ROW) {
        return -1;
    }
    for (int cell = kFirst[range]; cell <= kLast[range]; ++cell) {
        if (!occupied(cell, finished)) {
            return cell;
        }
    }
    return -1;
}

void BoardArrangement::pickUp(int index)
{
    operable_ = false;
    held_ = index;
    // Read before the cell becomes -1: it is the way back for drop and forceStop.
    heldFrom_ = getCell(index);
    setCell(index, -1);
}

bool BoardArrangement::canDropOn(int cell, const Finished& finished) const
{
    if (onBoard(cell) && finished[cell]) {
        return false;
    }
    // A board card swaps with any card; a hand card swaps only once the two board cards are placed.
    const bool swapAllowed = onBoard(heldFrom_) || (inHand(heldFrom_) && placedCount() == 2);
    // Taken from 14 with one card placed, the held card may go only on empty cells; with two
    // placed it may also replace one of them. Cards from 16-20 never swap, being outside inHand.
    return swapAllowed || cardAt(cell) < 0;
}

std::vector<int> BoardArrangement::drop(int target)
{
    std::vector<int> moved;
    if (target < 0) {
        target = heldFrom_;
    }
    const int other = cardAt(target);
    if (other >= 0) {
        setCell(other, heldFrom_);
        moved.push_back(other);
    }
    setCell(held_, target);
    // Three on the board leaves no discard. With cards on 0 and 3 and the third dropped from 15 on
    // 8, the first card in hand order that is not on 8 goes to 13.
    if (size() == 3 && placedCount() == 3) {
        for (int i = 0; i < size(); ++i) {
            if (getCell(i) != target) {
                setCell(i, FIRST_HAND_CELL);
                moved.push_back(i);
                break;
            }
        }
    }
    return moved;
}

void BoardArrangement::settle()
{
    held_ = -1;
    // A submit that came during the settle keeps the hand closed.
    operable_ = !submitted_;
}

void BoardArrangement::forceStop()
{
    if (held_ < 0) {
        return;
    }
    // A card already dropped but not yet settled has its new cell and keeps it.
    if (getCell(held_) == -1) {
        setCell(held_, heldFrom_);
    }
    held_ = -1;
    heldFrom_ = -1;
}

bool BoardArrangement::isOkEnabled() const
{
    const int placed = placedCount();
    return !submitted_ && ((placed == 2 && size() == 3) || placed == 5);
}

bool BoardArrangement::submit()
{
    if (held_ >= 0 || submitted_) {
        return false;
    }
    submitted_ = true;
    operable_ = false;
    return true;
}

bool BoardArrangement::autoSubmit(const Finished& finished, bool& timedOut)
{
    if (submitted_) {
        return false;
    }
    // Counted before forceStop, so a card still in the air does not count as placed.
    timedOut = placedCount() == 0;
    submitted_ = true;
    operable_ = false;
    forceStop();
    autoPlace(finished);
    return true;
}

void BoardArrangement::accept()
{
    clear();
    submitted_ = true;
}

void BoardArrangement::autoPlace(const Finished& finished)
{
    // Of three cards, two must end on the board: with cells 0-4 finished and none placed, card 0
    // takes 5, card 1 takes 6 and card 2 stays in the hand. Each setCell comes before the next
    // search, so that search already sees the cell as taken.
    const int placed = placedCount();
    if (size() == 5) {
        for (Poker& card : hand_) {
            if (!onBoard(card.getPos())) {
                card.setPos(firstEmptyCell(ANY_ROW, finished));
            }
        }
    } else if (size() == 3) {
        if (placed == 0) {
            setCell(0, firstEmptyCell(ANY_ROW, finished));
            setCell(1, firstEmptyCell(ANY_ROW, finished));
        } else if (placed == 1) {
            for (int cell = FIRST_HAND_CELL; cell <= LAST_HAND_CELL; ++cell) {
                const int index = cardAt(cell);
                if (index >= 0) {
                    setCell(index, firstEmptyCell(ANY_ROW, finished));
                    break;
                }
            }
        } else if (placed == 3) {
            setCell(2, FIRST_HAND_CELL);
        }
    }
}

std::vector<BoardArrangement::Slide> BoardArrangement::slideToFront(const Finished& finished)
{
    std::vector<Slide> slides;
    // Rising order lets each move free a cell for the next: cards on 4 and 7 of an otherwise empty
    // middle row go to 3 and then 4. A card that stays is listed too, with from equal to to.
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const int index = cardAt(cell);
        if (index < 0) {
            continue;
        }
        const int first = firstEmptyCell(PokerUtil::transformRow(cell), finished);
        Slide slide{index, cell, cell};
        if (first >= 0 && first < cell) {
            setCell(index, first);
            slide.to = first;
        }
        slides.push_back(slide);
    }
    return slides;
}

int BoardArrangement::discardIndex() const
{
    for (int i = 0; i < size(); ++i) {
        if (inHand(getCell(i))) {
            return i;
        }
    }
    return -1;
}
