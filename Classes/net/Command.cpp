#include "net/Command.h"

#include <atomic>
#include <cstdint>

namespace {
// Process-wide and never reset, so ids keep growing across logins; two threads make commands.
std::atomic<int32_t> commandCounter{0};
} // namespace

Command::Command(RequestControllerObserver* observer, const char* className, const char* method,
                 const nlohmann::ordered_json& arguments)
    : observer_(observer),
      className_(className ? className : ""),
      method_(method ? method : ""),
      commandId_(std::to_string(commandCounter.fetch_add(1) + 1)),
      arguments_(arguments)
{
}
