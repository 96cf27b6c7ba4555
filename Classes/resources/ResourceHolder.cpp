#include "resources/ResourceHolder.h"

void ResourceHolder::addTexture(const std::string& path) {
    textures_.push_back(path);
}

void ResourceHolder::addPlist(const std::string& path) {
    plists_.push_back(path);
}

const std::vector<std::string>& ResourceHolder::getTextures() const {
    return textures_;
}

const std::vector<std::string>& ResourceHolder::getPlists() const {
    return plists_;
}
