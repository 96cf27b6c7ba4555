/*
 * Builds an event's JSON and turns it into compact text; dump() writes what the subclass returns
 * from getJsonData().
 */
#include "stats/Event.h"

nlohmann::ordered_json Event::fetchJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["method"] = getMethodName();
    return json;
}

std::string Event::dump() const
{
    return writeCompact(getJsonData());
}

std::string Event::writeCompact(const nlohmann::ordered_json& node)
{
    // Platform texts may carry broken UTF-8: replace it rather than throw.
    const std::string text = node.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString && !escaped && c == ':') {
            out += "\\u003a";
            continue;
        }
        out += c;
        // The character after a backslash is copied as it is, so \" does not end the string.
        if (escaped) {
            escaped = false;
        } else if (inString && c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inString = !inString;
        }
    }
    return out;
}
