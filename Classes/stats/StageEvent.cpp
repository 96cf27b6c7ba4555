/*
 * Builds the "stage_new" event by adding five integers to the object from fetchJson().
 */
#include "stats/StageEvent.h"

StageEvent::StageEvent(int32_t stageId, int32_t passed, int32_t firstPlay, int32_t firstPass, int32_t playTime)
    : stageId_(stageId), passed_(passed), firstPlay_(firstPlay), firstPass_(firstPass), playTime_(playTime)
{
}

std::string StageEvent::getMethodName() const
{
    return "stage_new";
}

nlohmann::ordered_json StageEvent::getJsonData() const
{
    nlohmann::ordered_json json = fetchJson();
    json["stage_id"] = stageId_;
    // This and the two "first" fields are written as numbers, not as JSON booleans.
    json["passed"] = passed_;
    json["first_play"] = firstPlay_;
    json["first_pass"] = firstPass_;
    json["play_time"] = playTime_;
    return json;
}
