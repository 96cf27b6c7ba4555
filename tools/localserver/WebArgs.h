#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace localserver {

// What every command family of the local web service reads from a command's arguments and puts in
// its replies.
class WebArgs {
public:
    using Json = nlohmann::ordered_json;

    // A text or whole-number argument as text; empty when missing or of another kind.
    static std::string text(const Json& args, const char* name);
    // A whole-number argument (or its text); -1 when missing or not one.
    static int64_t number(const Json& args, const char* name);
    // The user ids of an array argument that can be ids; others are left out.
    static std::vector<int> ids(const Json& args, const char* name);
    static Json failure(int code) { return {{"errorcode", code}}; }
    static Json ok() { return {{"errorcode", 0}}; }
    static int64_t nowSeconds();
    // Server days since the epoch (UTC), for what may happen once a day.
    static int64_t today() { return nowSeconds() / 86400; }
};

} // namespace localserver
