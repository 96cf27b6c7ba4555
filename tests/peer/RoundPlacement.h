#pragma once

#include "peer/WireBytes.h"

namespace peer {

// A round's deal placed as the tests' players place it: the five cards of the first round on the
// bottom row (cells 8 to 12), then two of each three in the next free cells from nextCell on, the
// third discarded. Reads the deal's card count and cards from the reader, which stands at the count,
// and writes the submit's cards after whatever submit already holds (the request header, if any).
// The number of cards dealt.
template <typename Reader>
int placeRoundCards(WireBytes& submit, Reader& deal, int round, int& nextCell)
{
    const int count = deal.int8();
    submit.int8(0).int8(round == 1 ? 5 : 2);
    for (int i = 0; i < count; ++i) {
        const int suit = deal.int8();
        const int rank = deal.int8();
        if (round == 1) {
            submit.int8(suit).int8(rank).int8(8 + i);
        } else if (i < 2) {
            submit.int8(suit).int8(rank).int8(nextCell++);
        }
    }
    return count;
}

} // namespace peer
