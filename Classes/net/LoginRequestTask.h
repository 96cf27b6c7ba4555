#pragma once

#include <nlohmann/json.hpp>

#include "net/RequestTask.h"

// The "Login.processLogin" request with its own copy of the login fields.
class LoginRequestTask : public RequestTask {
public:
    LoginRequestTask(const std::string& uri, const nlohmann::ordered_json& arguments);

    const nlohmann::ordered_json& getArguments() const { return arguments_; }

private:
    nlohmann::ordered_json arguments_;
};
