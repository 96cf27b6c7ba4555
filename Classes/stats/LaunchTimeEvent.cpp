/*
 * Builds the "apk_time" event, which adds one number, the time, to the object from fetchJson().
 */
#include "stats/LaunchTimeEvent.h"

LaunchTimeEvent::LaunchTimeEvent(int32_t time) : time_(time) {}

std::string LaunchTimeEvent::getMethodName() const
{
    return "apk_time";
}

nlohmann::ordered_json LaunchTimeEvent::getJsonData() const
{
    nlohmann::ordered_json json = fetchJson();
    json["time"] = time_;
    return json;
}
