/*
 * Writes a text dump when the process receives a crash signal, then lets the earlier signal
 * handling take over. Installing stores the folder and the previous signal actions in one static
 * State, prepares an alternate stack and registers onCrash last. On a signal, onCrash claims the
 * writing flag, writeDump builds the file name and header in fixed Text buffers and adds the
 * backtrace, and restorePrevious puts the old action back. Code reached from onCrash must keep to
 * stack memory and that State, because the crash may have interrupted the allocator or left a lock
 * held.
 */
#include "platform/CrashDumpHandler.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <mutex>
#include <ucontext.h>
#include <unistd.h>

namespace platform {
namespace {

// The position in this list is also the index into State::previous, so install and restorePrevious
// must walk it the same way.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr int kMaxFrames = 64;

// Everything the handler reads is fixed at install time: no allocation after a crash.
struct State {
    char folder[PATH_MAX] = {};
    struct sigaction previous[kSignalCount] = {};
    std::atomic<bool> installed{false};
    std::atomic<bool> writing{false};
};

// install calls this before it registers a handler, so the object already exists when onCrash
// reads it.
State& state() {
    static State instance;
    return instance;
}

const char* signalName(int sig) {
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "?";
    }
}

// A fixed buffer with only async-signal-safe formatting.
class Text {
public:
    Text& add(const char* text) {
        // One byte is kept back for the terminator; text that does not fit is dropped and the
        // buffer stays a valid C string.
        while (*text != '\0' && length_ < sizeof(buffer_) - 1) {
            buffer_[length_++] = *text++;
        }
        buffer_[length_] = '\0';
        return *this;
    }
    Text& addDecimal(unsigned long long value) {
        char digits[24];
        int count = 0;
        // Digits come out lowest first, so 305 is stored as 5, 0, 3 and addReversed turns it
        // round. The do-while makes 0 print as "0", and 24 places are enough for the 20 digits of
        // the largest 64-bit value.
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        return addReversed(digits, count);
    }
    Text& addSigned(long long value) {
        if (value < 0) {
            add("-");
            // Negating in unsigned arithmetic also works for the smallest long long, whose
            // positive counterpart does not fit the signed type.
            return addDecimal(0ULL - static_cast<unsigned long long>(value));
        }
        return addDecimal(static_cast<unsigned long long>(value));
    }
    Text& addHex(unsigned long long value) {
        char digits[20];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 0xF];
            value >>= 4;
        } while (value != 0);
        add("0x");
        return addReversed(digits, count);
    }
    // Writes exactly width digits: 7 with width 3 gives "007", while 1234 would keep just "234".
    // The width must not exceed the 24 places in digits.
    Text& addPadded(unsigned long long value, int width) {
        char digits[24];
        int count = 0;
        while (count < width) {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        return addReversed(digits, count);
    }
    const char* c_str() const { return buffer_; }
    size_t size() const { return length_; }

private:
    Text& addReversed(const char* digits, int count) {
        // A one-character string lets each digit pass through add and its bounds check.
        char forward[2] = {0, 0};
        while (count > 0) {
            forward[0] = digits[--count];
            add(forward);
        }
        return *this;
    }

    // The 128 bytes beyond PATH_MAX leave room for the dump's file name after a folder of the
    // greatest length.
    char buffer_[PATH_MAX + 128] = {};
    size_t length_ = 0;
};

void writeAll(int fd, const char* data, size_t size) {
    // write may take only part of the data, so the loop advances by what was accepted. An
    // interrupted call is repeated; another failure ends the output quietly, since a crashing
    // process has nobody to report it to.
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void writeText(int fd, const Text& text) { writeAll(fd, text.c_str(), text.size()); }

// The program counter is read from the saved registers of the interrupted code, not from the
// handler's own frame. Other processors give 0, which the dump shows as 0x0.
unsigned long long faultPc(const void* context) {
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<unsigned long long>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<unsigned long long>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

// "crash_<seconds>_<milliseconds>_<pid>.dmp", created exclusively so no dump overwrites another.
int openDumpFile(const timespec& now) {
    Text path;
    // With 12 seconds, 5000000 nanoseconds and pid 321 the name is "crash_12_005_321.dmp".
    path.add(state().folder).add("/crash_").addSigned(now.tv_sec).add("_").addPadded(
        static_cast<unsigned long long>(now.tv_nsec / 1000000), 3).add("_").addDecimal(
        static_cast<unsigned long long>(getpid())).add(".dmp");
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

void writeDump(int sig, const siginfo_t* info, const void* context) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int fd = openDumpFile(now);
    // Without a file there is no dump, but onCrash still goes on to hand the signal back.
    if (fd < 0) {
        return;
    }
    Text header;
    header.add("Quintara crash dump\nsignal: ").addDecimal(static_cast<unsigned>(sig)).add(" ").add(signalName(sig));
    header.add("\ncode: ").addSigned(info ? info->si_code : 0);
    header.add("\naddress: ").addHex(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0);
    header.add("\npc: ").addHex(context ? faultPc(context) : 0);
    header.add("\ntime: ").addSigned(now.tv_sec).add(".").addPadded(
        static_cast<unsigned long long>(now.tv_nsec / 1000000), 3);
    header.add("\npid: ").addDecimal(static_cast<unsigned long long>(getpid()));
    header.add("\nbacktrace:\n");
    // The header goes out before the stack is walked, so it is already in the file if unwinding
    // faults.
    writeText(fd, header);
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // This variant writes straight to the descriptor, whereas backtrace_symbols would return
    // allocated memory.
    backtrace_symbols_fd(frames, count, fd);
    fsync(fd);
    close(fd);
}

void restorePrevious(int sig) {
    for (size_t i = 0; i < kSignalCount; ++i) {
        if (kSignals[i] == sig) {
            sigaction(sig, &state().previous[i], nullptr);
        }
    }
}

void onCrash(int sig, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    // The flag is never cleared, so at most one dump is attempted per process, and exchange lets
    // just one of several crashing threads see false.
    if (!state().writing.exchange(true)) {
        writeDump(sig, info, context);
    } else {
        // Another thread is writing its dump (or this one crashed inside the handler): give it a
        // moment before the process goes.
        timespec pause{1, 0};
        nanosleep(&pause, nullptr);
    }
    // Back to the earlier disposition; a fault re-runs its instruction on return, a sent signal
    // is sent again, and either now ends the process as it would have without us.
    restorePrevious(sig);
    if (info == nullptr || info->si_code <= 0) {
        // The signal is blocked while its own handler runs, so this one stays pending and is
        // delivered on return, under the restored action.
        raise(sig);
    }
    errno = savedErrno;
}

void installAltStack() {
    // Never freed: the handler may run until the process ends.
    static const size_t size = static_cast<size_t>(SIGSTKSZ) + 64 * 1024;
    static char* memory = new char[size];
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = size;
    // The alternate stack is set for the calling thread, here the one that runs install.
    sigaltstack(&stack, nullptr);
}

} // namespace

bool CrashDumpHandler::install(const std::string& folder) {
    static std::mutex installMutex;
    std::lock_guard<std::mutex> lock(installMutex);
    State& s = state();
    if (s.installed.load()) {
        return false;
    }
    std::string trimmed = folder.empty() ? "." : folder;
    // "/logs//" becomes "/logs", while a lone "/" is kept so that it still names the root.
    while (trimmed.size() > 1 && trimmed.back() == '/') {
        trimmed.pop_back();
    }
    // The last byte is left out of the copy and stays zero from State's initialisation, which
    // terminates a path that had to be cut.
    std::strncpy(s.folder, trimmed.c_str(), sizeof(s.folder) - 1);
    // The first backtrace may load the unwinder; do that now rather than inside a handler.
    void* warm[1];
    backtrace(warm, 1);
    installAltStack();
    // This comes after the folder, the unwinder and the stack are ready, because a signal may
    // arrive as soon as its handler is registered.
    for (size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction action {};
        action.sa_sigaction = onCrash;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        // An empty mask blocks just the signal being handled, so a different crash signal raised
        // inside the handler still reaches onCrash and takes its waiting branch.
        sigemptyset(&action.sa_mask);
        sigaction(kSignals[i], &action, &s.previous[i]);
    }
    s.installed.store(true);
    return true;
}

bool CrashDumpHandler::isInstalled() { return state().installed.load(); }

} // namespace platform
