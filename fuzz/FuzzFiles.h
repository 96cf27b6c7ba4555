#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/TemporaryFolder.h"

namespace fuzzfiles {

// A fresh folder for the whole run of a target (no trailing "/"), removed with all it holds when the
// run ends; a run that cannot make one stops at once rather than write elsewhere.
inline std::string makeFolder()
{
    static const testsupport::TemporaryFolder folder("quintara-fuzz");
    if (folder.path().empty()) {
        std::abort();
    }
    return folder.path().substr(0, folder.path().size() - 1);
}

// The file holds exactly these bytes afterwards; a file that cannot be written stops the run.
inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

} // namespace fuzzfiles
