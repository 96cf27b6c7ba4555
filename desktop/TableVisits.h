#pragma once

#include "DialogTour.h"

#include <vector>

// The table's tour: every panel of the top bar and the player card.
class TableVisits {
public:
    static std::vector<DialogTour::Visit> all();
};
