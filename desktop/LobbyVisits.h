#pragma once

#include "DialogTour.h"

#include <vector>

// The lobby's tour: every lobby dialog with its pages and offers, each reached the way a player
// reaches it.
class LobbyVisits {
public:
    static std::vector<DialogTour::Visit> all();
};
