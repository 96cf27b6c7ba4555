#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One analytics event: built, written as compact JSON text and dropped at once; only its text is
// kept.
class Event {
public:
    virtual ~Event() = default;

    virtual std::string getMethodName() const = 0;
    virtual nlohmann::ordered_json getJsonData() const = 0;

    nlohmann::ordered_json fetchJson() const;
    std::string dump() const;

    // Compact JSON with every ':' inside a string written as \u003a, so a stored text never holds
    // the list delimiter of the old settings format; readers see the same values.
    static std::string writeCompact(const nlohmann::ordered_json& node);
};
