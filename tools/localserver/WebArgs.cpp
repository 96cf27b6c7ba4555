/*
 * Reads command arguments from JSON, turning missing or unsuitable values into "", -1 or a shorter
 * list.
 */
#include "WebArgs.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>

namespace localserver {

std::string WebArgs::text(const Json& args, const char* name)
{
    if (!args.is_object() || !args.contains(name)) {
        return "";
    }
    const Json& value = args[name];
    // 5 gives "5"; 1.5, true and null give "".
    return value.is_string() ? value.get<std::string>() : value.is_number_integer() ? value.dump() : "";
}

int64_t WebArgs::number(const Json& args, const char* name)
{
    const std::string value = text(args, name);
    char* end = nullptr;
    // strtoll leaves errno alone on success, so an old ERANGE would reject a good number.
    errno = 0;
    const long long parsed = std::strtoll(value.c_str(), &end, 10);
    // "12x" stops at the x and gives -1; a genuine -1 looks the same to the caller.
    return value.empty() || *end != '\0' || errno == ERANGE ? -1 : int64_t(parsed);
}

std::vector<int> WebArgs::ids(const Json& args, const char* name)
{
    std::vector<int> found;
    if (!args.is_object() || !args.contains(name) || !args[name].is_array()) {
        return found;
    }
    for (const Json& id : args[name]) {
        // Non-integers become 0 and fail the range check: [7, "8", 0, 7] gives 7, 7.
        const int64_t uid = id.is_number_integer() ? id.get<int64_t>() : 0;
        if (uid > 0 && uid <= INT32_MAX) {
            found.push_back(int(uid));
        }
    }
    return found;
}

int64_t WebArgs::nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace localserver
