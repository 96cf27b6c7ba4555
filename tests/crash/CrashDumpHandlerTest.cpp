/*
 * Checks that a crashing process leaves one readable dump and still dies of its own signal. Since
 * a crash ends the process, the crashes happen in forked children; the parent reads the wait
 * status and then the dump files from temporary folders. Installation counts once per process, so
 * a child tries a second install to prove that it changes nothing, and the parent stays without a
 * handler.
 */
#include "engine/FileUtils.h"
#include "platform/CrashDumpHandler.h"
#include "support/TemporaryFolder.h"
#include "utils/ExceptionHandler.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A folder that cannot be opened gives an empty list, the same as an empty folder. The order of
// names is whatever readdir yields, so callers check for a single entry before using the first.
std::vector<std::string> dumpsIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(dir);
    return names;
}

// A file that cannot be opened reads as an empty string, which then fails the callers' searches.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `crash` in a child that installed the handler; returns the child's wait status.
int runCrashingChild(const std::string& folder, const std::string& ignoredFolder, const std::function<void()>& crash) {
    const pid_t pid = fork();
    if (pid == 0) {
        // Installed once: the second install must change nothing.
        if (!platform::CrashDumpHandler::install(folder) || platform::CrashDumpHandler::install(ignoredFolder) ||
            !platform::CrashDumpHandler::isInstalled()) {
            // Leaves without running the test program's exit handlers, which belong to the parent.
            // Both this code and the 0 after a crash that returned are normal exits, so
            // WIFSIGNALED in the parent catches them.
            _exit(3);
        }
        crash();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// The volatile buffer and the addition after the call keep the compiler from turning the recursion
// into a loop, so the depth really uses up the stack. A dump for this case requires the handler to
// run on a separate signal stack.
__attribute__((noinline)) int recurseForever(int depth) {
    volatile char pad[512];
    pad[0] = static_cast<char>(depth);
    if (depth < 0) {
        return 0;
    }
    return recurseForever(depth + 1) + pad[0];
}

struct CrashCase {
    const char* name;
    int signal;
    std::function<void()> crash;
};

// Maps one page without access rights, once per process, so touching it faults at a known address.
// It is returned as an integer so callers can add offsets.
unsigned long long guardPage() {
    static void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return reinterpret_cast<unsigned long long>(page);
}

} // namespace

TEST(CrashDumpHandler, EachCrashLeavesExactlyOneDumpAndTheProcessStillDiesOfItsSignal) {
    const std::vector<CrashCase> cases = {
        {"write to a protected page", SIGSEGV, [] { *reinterpret_cast<volatile int*>(guardPage()) = 1; }},
        {"stack overflow", SIGSEGV, [] { recurseForever(0); }},
        {"abort", SIGABRT, [] { std::abort(); }},
        {"illegal instruction", SIGILL, [] { __builtin_trap(); }},
        {"raised SIGFPE", SIGFPE, [] { raise(SIGFPE); }},
        {"raised SIGBUS", SIGBUS, [] { raise(SIGBUS); }},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh folders for each case, so the count of one dump belongs to this crash alone.
        const testsupport::TemporaryFolder folderFolder("quintara-crash");
        const std::string folder = folderFolder.path();
        const testsupport::TemporaryFolder ignoredFolder("quintara-crash");
        const std::string ignored = ignoredFolder.path();
        const int status = runCrashingChild(folder, ignored, c.crash);

        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(c.signal, WTERMSIG(status));
        const std::vector<std::string> dumps = dumpsIn(folder);
        ASSERT_EQ(1u, dumps.size());
        EXPECT_TRUE(dumpsIn(ignored).empty());
        const std::string dump = readFile(folder + "/" + dumps[0]);
        // The space after the number keeps a signal such as 1 from matching 11.
        EXPECT_NE(std::string::npos, dump.find("signal: " + std::to_string(c.signal) + " ")) << dump;
        EXPECT_NE(std::string::npos, dump.find("\ntime: ")) << dump;
        const size_t backtrace = dump.find("\nbacktrace:\n");
        ASSERT_NE(std::string::npos, backtrace) << dump;
        // Searched from the backtrace heading onwards, so the frame address has to be in that
        // section.
        EXPECT_NE(std::string::npos, dump.find("[0x", backtrace)) << dump;
    }
}

TEST(CrashDumpHandler, DumpGivesTheFaultAddress) {
    const testsupport::TemporaryFolder folderFolder("quintara-crash");
    const std::string folder = folderFolder.path();
    // Mapped before the fork, so parent and child agree on the address.
    const unsigned long long page = guardPage();
    const int status = runCrashingChild(folder, folder, [page] { *reinterpret_cast<volatile int*>(page + 8) = 1; });

    ASSERT_TRUE(WIFSIGNALED(status));
    const std::vector<std::string> dumps = dumpsIn(folder);
    ASSERT_EQ(1u, dumps.size());
    std::ostringstream address;
    // The offset of 8 tells the exact fault address from the start of the page, and the line break
    // rules out a longer number that merely begins the same.
    address << "address: 0x" << std::hex << page + 8 << "\n";
    EXPECT_NE(std::string::npos, readFile(folder + "/" + dumps[0]).find(address.str()));
}

TEST(CrashDumpHandler, StartUpInstallWritesIntoTheWritableFolderOnce) {
    const testsupport::TemporaryFolder writableFolder("quintara-crash");
    const std::string writable = writableFolder.path();
    const testsupport::TemporaryFolder laterFolder("quintara-crash");
    const std::string later = laterFolder.path();
    // The writable path and the installed handler are process-wide, so both are changed in the
    // child.
    const pid_t pid = fork();
    if (pid == 0) {
        engine::FileUtils::getInstance()->setWritablePath(writable);
        initExceptionHandler();
        engine::FileUtils::getInstance()->setWritablePath(later);
        // The second call comes after the path has moved; the dump must still land in the first
        // folder.
        initExceptionHandler();
        std::abort();
    }
    int status = 0;
    waitpid(pid, &status, 0);

    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SIGABRT, WTERMSIG(status));
    EXPECT_EQ(1u, dumpsIn(writable).size());
    EXPECT_TRUE(dumpsIn(later).empty());
}
