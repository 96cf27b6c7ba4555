/*
 * Builds the same payload as UpdateChannelEvent, the base fields plus the channel, and differs
 * only in the method name it reports.
 */
#include "stats/UpdateChannelOnlineEvent.h"

UpdateChannelOnlineEvent::UpdateChannelOnlineEvent(const std::string& channel) : channel_(channel) {}

std::string UpdateChannelOnlineEvent::getMethodName() const
{
    return "updateChannelOnline";
}

nlohmann::ordered_json UpdateChannelOnlineEvent::getJsonData() const
{
    nlohmann::ordered_json json = fetchJson();
    json["channel"] = channel_;
    return json;
}
