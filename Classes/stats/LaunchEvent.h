#pragma once

#include "stats/Event.h"

// A launch of the app.
class LaunchEvent : public Event {
public:
    std::string getMethodName() const override;
    nlohmann::ordered_json getJsonData() const override;
};
