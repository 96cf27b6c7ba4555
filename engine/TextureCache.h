#pragma once

#include <unordered_map>
#include <memory>
#include <string>

#include "engine/Texture2D.h"

namespace engine {

// Pictures loaded from files, keyed by the path they were asked for. Main thread only.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The cached texture, or the picture loaded now; nullptr (and nothing cached) when the file is
    // missing or cannot be read.
    std::shared_ptr<Texture2D> addImage(const std::string& path);
    std::shared_ptr<Texture2D> getTextureForKey(const std::string& path) const;
    // Sprites that hold the texture keep drawing it; the next addImage reads the file again.
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;

    // Hashed: looked up for every sprite made from a file.
    std::unordered_map<std::string, std::shared_ptr<Texture2D>> textures_;
};

} // namespace engine
