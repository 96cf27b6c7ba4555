#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace localserver {

// The web service's commands by "Class/method", each with the family's handler that answers it.
class CommandTable {
public:
    using Json = nlohmann::ordered_json;
    using Handler = std::function<Json(int uid, const Json& args)>;

    void add(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
    // Null when nobody serves the command.
    const Handler* find(const std::string& name) const
    {
        const auto found = handlers_.find(name);
        return found != handlers_.end() ? &found->second : nullptr;
    }

private:
    std::map<std::string, Handler> handlers_;
};

} // namespace localserver
