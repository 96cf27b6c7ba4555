#include "resources/ResourceHolder.h"

void ResourceHolder::addTexture(TextureUse& use) {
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
