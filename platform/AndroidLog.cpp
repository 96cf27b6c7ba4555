/*
 * Turns a printf-style call into one engine log line headed by the priority's letter, so Warn with
 * tag "Net" and text "lost" gives "W/Net: lost"; a null tag counts as empty.
 */
#include "platform/AndroidLog.h"

#include "engine/Log.h"

#include <string>

namespace platform {

char AndroidLog::priorityLetter(Priority priority) {
    switch (priority) {
    case Verbose: return 'V';
    case Debug: return 'D';
    case Info: return 'I';
    case Warn: return 'W';
    case Error: return 'E';
    case Fatal: return 'F';
    }
    return '?';
}

void AndroidLog::print(Priority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = engine::Log::formatv(format, args);
    va_end(args);
    engine::Log::write(std::string(1, priorityLetter(priority)) + "/" + (tag ? tag : "") + ": " + text);
}

} // namespace platform
