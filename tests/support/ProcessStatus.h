#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace testsupport {

// A number this process's /proc/self/status gives for `field` (e.g. "VmRSS", "Threads"), -1 where
// it does not tell.
inline long processStatus(const std::string& field) {
    const std::string format = field + ": %ld";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        long value = 0;
        if (std::sscanf(line.c_str(), format.c_str(), &value) == 1) {
            return value;
        }
    }
    return -1;
}

// This process's resident memory in KiB.
inline long residentKiB() { return processStatus("VmRSS"); }

} // namespace testsupport
