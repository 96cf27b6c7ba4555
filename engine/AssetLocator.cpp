/*
 * Joins relative names to one process-wide root and returns only paths that stat reports as
 * regular files, so a directory yields "".
 */
#include "engine/AssetLocator.h"

#include <sys/stat.h>

namespace engine {

namespace {

std::string& root() {
    static std::string value;
    return value;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

void AssetLocator::setRoot(const std::string& newRoot) {
    root() = newRoot;
    // An empty root gets no slash, so relative names resolve against the working directory, not
    // "/".
    if (!root().empty() && root().back() != '/') {
        root() += '/';
    }
}

const std::string& AssetLocator::getRoot() { return root(); }

std::string AssetLocator::fullPath(const std::string& file) {
    if (file.empty()) {
        return "";
    }
    const std::string path = file.front() == '/' ? file : root() + file;
    return isRegularFile(path) ? path : "";
}

} // namespace engine
