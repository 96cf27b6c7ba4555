/*
 * Declares an event that keeps the channel as a member until its JSON is built.
 */
#pragma once

#include <string>

#include "stats/Event.h"

// The app's channel.
class UpdateChannelEvent : public Event {
public:
    explicit UpdateChannelEvent(const std::string& channel);

    std::string getMethodName() const override;
    nlohmann::ordered_json getJsonData() const override;

private:
    std::string channel_;
};
