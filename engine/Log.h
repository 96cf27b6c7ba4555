#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

// The engine's printf-style log. Lines go to stderr unless a sink is set; tests set a sink to read
// what the system logged.
class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void print(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void write(const std::string& line);
    static std::string formatv(const char* format, va_list args);

    // Replaces the output; an empty sink restores stderr. Safe from any thread.
    static void setSink(Sink sink);
};

} // namespace engine
