/*
 * Builds the "item_used_new" event by adding three fields to the object from fetchJson();
 * ordered_json keeps them in the order of assignment.
 */
#include "stats/ItemEvent.h"

ItemEvent::ItemEvent(const std::string& item, int32_t amount, int32_t firstUse)
    : item_(item), amount_(amount), firstUse_(firstUse)
{
}

std::string ItemEvent::getMethodName() const
{
    return "item_used_new";
}

nlohmann::ordered_json ItemEvent::getJsonData() const
{
    nlohmann::ordered_json json = fetchJson();
    json["item"] = item_;
    json["amount"] = amount_;
    json["first_use"] = firstUse_;
    return json;
}
