#pragma once

#include <nlohmann/json.hpp>

class Command;

// What every web-service caller implements: the reply of one command, or the failure of its batch.
class RequestControllerObserver {
public:
    virtual ~RequestControllerObserver() = default;
    virtual void requestResponsed(const Command* command, const nlohmann::ordered_json& result, int flags,
                                  int serverTime) = 0;
    virtual void requestFailed(const Command* command) = 0;
};
