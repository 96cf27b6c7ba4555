#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace testsupport {

// This process's resident memory in KiB, -1 where /proc does not tell.
inline long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        long kib = 0;
        if (std::sscanf(line.c_str(), "VmRSS: %ld kB", &kib) == 1) {
            return kib;
        }
    }
    return -1;
}

} // namespace testsupport
