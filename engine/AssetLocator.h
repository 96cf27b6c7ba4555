#pragma once

#include <string>

namespace engine {

// Finds picture, font, sound and animation files under the asset root (a setting; real art placed
// there replaces the placeholders). Main thread only.
class AssetLocator {
public:
    static void setRoot(const std::string& root);
    static const std::string& getRoot();

    // The full path of a relative or absolute file name, or "" when there is no such file.
    static std::string fullPath(const std::string& file);
};

} // namespace engine
