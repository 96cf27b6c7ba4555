/*
 * Names the "game_open" event, which adds nothing to fetchJson().
 */
#include "stats/LaunchEvent.h"

std::string LaunchEvent::getMethodName() const
{
    return "game_open";
}

nlohmann::ordered_json LaunchEvent::getJsonData() const
{
    return fetchJson();
}
