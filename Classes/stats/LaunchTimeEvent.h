#pragma once

#include <cstdint>

#include "stats/Event.h"

// Whole seconds spent in the foreground.
class LaunchTimeEvent : public Event {
public:
    explicit LaunchTimeEvent(int32_t time);

    std::string getMethodName() const override;
    nlohmann::ordered_json getJsonData() const override;

private:
    int32_t time_;
};
