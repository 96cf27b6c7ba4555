#pragma once

#include "model/Poker.h"

#include <string>
#include <vector>

class BodyReader;

// The tail shared by the user's submit answer and the submit broadcast: an int8 count of placed
// cards, the discard flag and, only when it is set, the discarded card (suit, rank).
class SubmittedCards {
public:
    void read(BodyReader& body);

    const std::vector<Poker>& getPokers() const { return pokers_; }
    bool getHasAbandoned() const { return hasAbandoned_; }
    Poker getAbandoned() const { return Poker(abandonedType_, abandonedNum_, -1); }
    int getAbandonedType() const { return abandonedType_; }
    int getAbandonedNum() const { return abandonedNum_; }

    // Puts the cards, and the discard when there is one, on the player's board.
    void applyTo(int playerId) const;

private:
    std::vector<Poker> pokers_;
    bool hasAbandoned_ = false;
    int abandonedType_ = 0;
    int abandonedNum_ = 0;
};
