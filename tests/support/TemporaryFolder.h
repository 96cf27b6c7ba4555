#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// A fresh folder for one test process, removed with all it holds when its owner goes, so that test
// runs leave nothing behind. In memory where the system has it: every commit of a store waits for
// its flush to the disk, which on a busy machine takes far longer than the test's own work, and no
// test can lose power to see what the flush is for.
class TemporaryFolder {
public:
    // Names a folder to make the folders in instead of the system's. A test that starts a child
    // process points it into a folder of its own: what a killed child or one that ended by exit()
    // leaves goes with the parent's folder.
    static constexpr const char* kBaseVariable = "QUINTARA_TEST_TMPDIR";

    explicit TemporaryFolder(const std::string& prefix)
    {
        std::string pattern = base() + prefix + "-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern + "/";
        }
    }
    ~TemporaryFolder()
    {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Ends with "/"; empty when the folder could not be made.
    const std::string& path() const { return path_; }

private:
    static std::string base()
    {
        std::error_code absent;
        const char* chosen = std::getenv(kBaseVariable);
        if (chosen != nullptr && *chosen != '\0' && std::filesystem::is_directory(chosen, absent)) {
            const std::string folder = chosen;
            return folder.back() == '/' ? folder : folder + "/";
        }
        return std::filesystem::is_directory("/dev/shm", absent) ? "/dev/shm/" : "/tmp/";
    }

    std::string path_;
};

} // namespace testsupport
