#pragma once

#include <string>
#include <vector>

// The pictures one node asked for: one entry per request, repeats kept.
class ResourceHolder {
public:
    void addTexture(const std::string& path);
    void addPlist(const std::string& path);
    const std::vector<std::string>& getTextures() const;
    const std::vector<std::string>& getPlists() const;

private:
    std::vector<std::string> textures_;
    std::vector<std::string> plists_;
};
