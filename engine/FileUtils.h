#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Finds asset files through the search paths and knows the writable folder. Safe from any thread.
class FileUtils {
public:
    static FileUtils* getInstance();

    FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // The folder relative search paths start from; the current folder until set.
    void setAssetRoot(const std::string& folder);
    std::string getAssetRoot() const;

    // Tried in order; a relative one is taken below the asset root. Starts as the root itself.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The first existing file of that name through the search paths, or "" when there is none.
    // An absolute name is returned as it is when that file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    // The whole file, bytes as they are; "" for a missing or unreadable file.
    std::string getStringFromFile(const std::string& filename) const;

    // Always ends with "/". The current folder until set.
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;

private:
    mutable std::mutex mutex_;
    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace engine
