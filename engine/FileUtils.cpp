/*
 * Turns asset names into paths of existing files and reads those files whole. A lookup tries the
 * search paths in order, and both reading and the existence test go through that same lookup. One
 * mutex guards the root, the search paths and the writable folder. Non-empty folders are stored
 * with a trailing slash, so joining them is plain concatenation.
 */
#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {

// An empty path stays empty: as a search path it then means the asset root, where adding a slash
// would make it the root of the file system.
std::string asFolder(const std::string& path) {
    if (path.empty() || path.back() == '/') {
        return path;
    }
    return path + "/";
}

std::string currentFolder() {
    // With an error_code a failed query is reported here instead of thrown, and "./" stands in for
    // the folder.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string("./") : asFolder(current.string());
}

// False for a folder, a missing path and a failed query alike.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : assetRoot_(currentFolder()), searchPaths_{""}, writablePath_(currentFolder()) {}

void FileUtils::setAssetRoot(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    assetRoot_ = folder.empty() ? currentFolder() : asFolder(folder);
}

std::string FileUtils::getAssetRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return assetRoot_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const std::string& path : paths) {
        searchPaths_.push_back(asFolder(path));
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string folder = asFolder(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), folder);
    } else {
        searchPaths_.push_back(folder);
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return "";
    }
    if (isAbsolute(filename)) {
        return isRegularFile(filename) ? filename : "";
    }
    std::string root;
    std::vector<std::string> paths;
    {
        // Copied under the lock, so the file checks below run without holding it and still see a
        // root and path list that belong together.
        std::lock_guard<std::mutex> lock(mutex_);
        root = assetRoot_;
        paths = searchPaths_;
    }
    for (const std::string& path : paths) {
        // Root "/game/", path "img/" and name "a.png" give "/game/img/a.png"; an absolute search
        // path leaves the root out.
        const std::string candidate = (isAbsolute(path) ? path : root + path) + filename;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        return "";
    }
    std::ifstream in(path, std::ios::binary);
    // The file can vanish or be unreadable even though the lookup found it.
    if (!in) {
        return "";
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FileUtils::setWritablePath(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = folder.empty() ? currentFolder() : asFolder(folder);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

} // namespace engine
