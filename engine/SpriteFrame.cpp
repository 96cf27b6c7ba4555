/*
 * Pairs a shared texture with a rectangle of it; a failed load arrives in createWithTexture as an
 * empty pointer and comes out as nullptr.
 */
#include "engine/SpriteFrame.h"

#include "engine/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(std::shared_ptr<Texture2D> texture, const Rect& rect)
    : texture_(std::move(texture)), rect_(rect) {}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect) {
    if (!texture) {
        return nullptr;
    }
    auto* frame = new SpriteFrame(std::move(texture), rect);
    // The caller must retain the frame to keep it beyond the autorelease pool.
    frame->autorelease();
    return frame;
}

} // namespace engine
