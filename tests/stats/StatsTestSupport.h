#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

// Helpers of the analytics suite: the log as lines, the recording statistics class in the real VM,
// and child runs of this binary on a shared settings file.
namespace statstest {

// Collects every log line while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> lines() const;
    bool contains(const std::string& part) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Defines com/statistics/StatisticsUtil (the recording twin) into the test VM, once, and binds its
// natives by their exported names.
void loadStatisticsTwin();
std::vector<std::string> takeTwinCalls();
void twinAnswer(const std::string& method, const std::string& value);
void twinReset();
// Runs one native of the twin on a fresh Java thread and waits for it.
void onJavaThread(const std::string& what, const std::string& argument = "");

// Starts the named test of this binary in a new process with the extra environment; its id.
int spawnChild(const std::string& testName, const std::map<std::string, std::string>& environment);
// Waits for a child; its exit code (128 + the signal when a signal ended it).
int waitChild(int pid);
// Runs the named test of this binary in a new process with the extra environment; its exit code.
int runChild(const std::string& testName, const std::map<std::string, std::string>& environment);
// The value of an environment variable, empty when unset.
std::string environment(const char* name);

} // namespace statstest
