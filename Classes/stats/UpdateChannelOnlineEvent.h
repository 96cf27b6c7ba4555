#pragma once

#include <string>

#include "stats/Event.h"

// The app's channel, reported while analytics runs in online-channel mode.
class UpdateChannelOnlineEvent : public Event {
public:
    explicit UpdateChannelOnlineEvent(const std::string& channel);

    std::string getMethodName() const override;
    nlohmann::ordered_json getJsonData() const override;

private:
    std::string channel_;
};
