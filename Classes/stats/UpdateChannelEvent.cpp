/*
 * Adds the channel given at construction to the fields that fetchJson supplies, and names the
 * method it is reported under.
 */
#include "stats/UpdateChannelEvent.h"

UpdateChannelEvent::UpdateChannelEvent(const std::string& channel) : channel_(channel) {}

std::string UpdateChannelEvent::getMethodName() const
{
    return "updateChannel";
}

nlohmann::ordered_json UpdateChannelEvent::getJsonData() const
{
    nlohmann::ordered_json json = fetchJson();
    json["channel"] = channel_;
    return json;
}
