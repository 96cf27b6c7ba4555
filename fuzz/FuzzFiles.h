#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace fuzzfiles {

// A fresh folder under /tmp for the whole run of a target (no trailing "/"); a run that cannot make
// one stops at once rather than write elsewhere.
inline std::string makeFolder()
{
    char made[] = "/tmp/quintara-fuzz-XXXXXX";
    if (::mkdtemp(made) == nullptr) {
        std::abort();
    }
    return made;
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
