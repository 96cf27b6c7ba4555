#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The damaged files a store set aside beside its own ("<file name>.corrupt-<stamp>"), without the log
// files SQLite keeps beside each of them.
inline std::vector<std::string> setAsideFiles(const std::string& folder, const std::string& fileName)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool log = name.find("-wal") != std::string::npos || name.find("-shm") != std::string::npos ||
                         name.find("-journal") != std::string::npos;
        if (name.rfind(fileName + ".corrupt-", 0) == 0 && !log) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

} // namespace testsupport
