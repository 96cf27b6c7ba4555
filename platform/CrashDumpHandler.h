#pragma once

#include <string>

namespace platform {

// The process's crash-dump handler: on SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT it writes one
// small text dump (signal, code, fault address, time, backtrace) into its folder, then hands the
// signal back to whatever handled it before, so the process still ends as it would have.
// The handlers run on an alternate stack, so a stack overflow is reported as well.
class CrashDumpHandler {
public:
    // Installs the handlers for dumps into `folder`. Only the first call installs; later calls
    // change nothing and return false.
    static bool install(const std::string& folder);
    static bool isInstalled();
};

} // namespace platform
