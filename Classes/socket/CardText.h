#pragma once

#include "model/Poker.h"

#include <string>
#include <vector>

// The card pieces of the server messages' log texts.
class CardText {
public:
    // "[suit, rank, cell]" per card.
    static std::string placed(const std::vector<Poker>& cards);
    // " type = suit num = rank" per card.
    static std::string bare(const std::vector<Poker>& cards);
    // " type = suit num = rank pos = cell" per card.
    static std::string positioned(const std::vector<Poker>& cards);
    // Seconds as the shortest text that reads back to the same float.
    static std::string seconds(float value);
};
