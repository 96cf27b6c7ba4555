#pragma once

#include <string>

#include <nlohmann/json.hpp>

class RequestControllerObserver;

// One web-service call. The arguments are a private deep copy: the caller may drop its node on its
// own thread while the worker writes this one.
class Command {
public:
    Command(RequestControllerObserver* observer, const char* className, const char* method,
            const nlohmann::ordered_json& arguments);

    RequestControllerObserver* getObserver() const { return observer_; }
    const std::string& getClassName() const { return className_; }
    const std::string& getMethod() const { return method_; }
    const std::string& getCommandID() const { return commandId_; }
    const nlohmann::ordered_json& getArguments() const { return arguments_; }

private:
    RequestControllerObserver* observer_;
    std::string className_;
    std::string method_;
    std::string commandId_;
    nlohmann::ordered_json arguments_;
};
