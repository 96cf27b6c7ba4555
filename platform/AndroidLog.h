#pragma once

namespace platform {

// Stand-in for the Android system log: every line becomes "priority/tag: text" on the engine's
// log output (stderr, or the test sink).
class AndroidLog {
public:
    enum Priority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

    static void print(Priority priority, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    static char priorityLetter(Priority priority);
};

} // namespace platform
