/*
 * Formats a message and hands the finished line to the current sink, or to stderr when none is
 * set. One mutex covers both writing and replacing the sink, so lines go out one at a time.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& sink() {
    static Log::Sink current;
    return current;
}

} // namespace

void Log::print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatv(format, args);
    va_end(args);
    write(line);
}

std::string Log::formatv(const char* format, va_list args) {
    // The measuring pass consumes its argument list, so it works on a copy and leaves args for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

void Log::write(const std::string& line) {
    // Held while the sink runs, so a sink must not log or call setSink() itself.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::setSink(Sink newSink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(newSink);
}

} // namespace engine
