/*
 * Declares the event for a played stage, made of integers only.
 */
#pragma once

#include <cstdint>

#include "stats/Event.h"

// One played stage.
class StageEvent : public Event {
public:
    // All five parameters share one type, so only their order tells them apart.
    StageEvent(int32_t stageId, int32_t passed, int32_t firstPlay, int32_t firstPass, int32_t playTime);

    std::string getMethodName() const override;
    nlohmann::ordered_json getJsonData() const override;

private:
    int32_t stageId_;
    int32_t passed_;
    int32_t firstPlay_;
    int32_t firstPass_;
    int32_t playTime_;
};
