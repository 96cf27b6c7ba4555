/*
 * Loads a picture the first time its path is asked for and hands out the same shared texture until
 * the entry is removed. A miss goes through FileUtils for the full path, then Image, then
 * Texture2D, and each stage can end the load.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second;
    }
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        Log::print("TextureCache: picture not found: %s", path.c_str());
        return nullptr;
    }
    Image image;
    if (!image.initWithFile(full)) {
        return nullptr;
    }
    auto texture = Texture2D::create(std::move(image));
    if (texture) {
        // Stored under the path as asked, so two spellings of one file load it twice.
        textures_[path] = texture;
    }
    return texture;
}

std::shared_ptr<Texture2D> TextureCache::getTextureForKey(const std::string& path) const {
    auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const std::string& path) { textures_.erase(path); }

void TextureCache::removeAllTextures() { textures_.clear(); }

} // namespace engine
