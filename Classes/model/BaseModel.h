#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "net/RequestControllerObserver.h"

// Turns a reply into the model's own dispatch on the method name.
class BaseModel : public RequestControllerObserver {
public:
    void requestResponsed(const Command* command, const nlohmann::ordered_json& result, int flags,
                          int serverTime) override;
    virtual void processResult(std::string method, const nlohmann::ordered_json& result,
                               const Command* command) = 0;
};
