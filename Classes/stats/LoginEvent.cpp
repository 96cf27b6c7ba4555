/*
 * Names the "login" event, which adds nothing to fetchJson().
 */
#include "stats/LoginEvent.h"

std::string LoginEvent::getMethodName() const
{
    return "login";
}

nlohmann::ordered_json LoginEvent::getJsonData() const
{
    return fetchJson();
}
