#pragma once

#include <string>
#include <utility>
#include <vector>

// The pictures one node asked for: one entry per request, repeats kept. A texture entry is the
// manager's own record of the path and its outstanding requests, kept for the life of the process,
// so a request stores no copy of the path.
class ResourceHolder {
public:
    using TextureUse = std::pair<const std::string, int>;

    void addTexture(TextureUse& use);
    void addPlist(const std::string& path);
    std::vector<std::string> getTextures() const;
    const std::vector<TextureUse*>& getTextureUses() const;
    const std::vector<std::string>& getPlists() const;

private:
    std::vector<TextureUse*> textures_;
    std::vector<std::string> plists_;
};
