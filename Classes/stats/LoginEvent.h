/*
 * Declares an event that carries no values of its own.
 */
#pragma once

#include "stats/Event.h"

// A login.
class LoginEvent : public Event {
public:
    std::string getMethodName() const override;
    nlohmann::ordered_json getJsonData() const override;
};
