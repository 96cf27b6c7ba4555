/*
 * Lends out the player lines as raw pointers in stored order, valid until setPlayerResults
 * replaces them or the result is destroyed.
 */
#include "model/NoFinishHandResult.h"

std::vector<SinglePlayerResult*> NoFinishHandResult::getPlayerResults() const
{
    std::vector<SinglePlayerResult*> lines;
    lines.reserve(playerResults_.size());
    for (const auto& line : playerResults_) {
        lines.push_back(line.get());
    }
    return lines;
}
