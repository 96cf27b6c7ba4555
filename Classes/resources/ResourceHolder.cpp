#include "resources/ResourceHolder.h"

#include <cstddef>

namespace {

constexpr std::size_t kFirstTextures = 8;

} // namespace

void ResourceHolder::addTexture(TextureUse& use) {
    // A node asks for a handful of pictures, a card for six: room for them in one block.
    if (textures_.capacity() == 0) {
        textures_.reserve(kFirstTextures);
    }
    textures_.push_back(&use);
}

void ResourceHolder::addPlist(const std::string& path) {
    plists_.push_back(path);
}

std::vector<std::string> ResourceHolder::getTextures() const {
    std::vector<std::string> paths;
    paths.reserve(textures_.size());
    for (const TextureUse* use : textures_) {
        paths.push_back(use->first);
    }
    return paths;
}

const std::vector<ResourceHolder::TextureUse*>& ResourceHolder::getTextureUses() const {
    return textures_;
}

const std::vector<std::string>& ResourceHolder::getPlists() const {
    return plists_;
}
