// Repeats every failed check at the very end of a test binary's output. A long suite's log is often
// seen only in part, its head and its tail; the failures themselves were printed somewhere between.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The first lines of a message say what failed; the rest can be long.
std::string firstLines(const std::string& text, int count)
{
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        const size_t newline = text.find('\n', end);
        end = newline == std::string::npos ? text.size() : newline + 1;
    }
    std::string lines = text.substr(0, end);
    if (lines.empty() || lines.back() != '\n') {
        lines += '\n';
    }
    return lines;
}

class FailureRecap : public ::testing::EmptyTestEventListener {
    // Kept here: the unit test's own lock is held while a result is reported.
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        current_ = std::string(test.test_suite_name()) + "." + test.name();
    }

    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.failed()) {
            return;
        }
        recap_ += current_ + " " + std::string(result.file_name() != nullptr ? result.file_name() : "?") + ":" +
                  std::to_string(result.line_number()) + ": " + firstLines(result.message(), 4);
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        if (!recap_.empty()) {
            std::fprintf(stdout, "Failed checks, again:\n%s", recap_.c_str());
            std::fflush(stdout);
        }
    }

    std::string current_;
    std::string recap_;
};

// gtest owns the listeners handed to it.
const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailureRecap);
    return true;
}();

} // namespace
