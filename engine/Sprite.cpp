/*
 * Shows a texture, or a rectangle of one, as a node. The ways of making a sprite from a picture
 * meet in initWithTexture, and the setters replace texture and rectangle together. Both paths go
 * through setTextureRect, which keeps the content size in step with the rectangle, and draw then
 * reads the result.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

Rect wholeOf(const Texture2D& texture) { return Rect(Vec2(0, 0), texture.getContentSize()); }

} // namespace

Sprite* Sprite::create() {
    return createWith(new Sprite(), [](Sprite& s) { return s.init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    auto texture = TextureCache::getInstance()->addImage(filename);
    // A failed load returns before a sprite is allocated, so there is nothing to clean up.
    if (!texture) {
        return nullptr;
    }
    return createWithTexture(std::move(texture));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    auto texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        return nullptr;
    }
    return createWith(new Sprite(), [&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return nullptr;
    }
    return createWith(new Sprite(), [&](Sprite& s) { return s.initWithTexture(frame->getTexture(), frame->getRect()); });
}

Sprite* Sprite::createWithTexture(std::shared_ptr<Texture2D> texture) {
    if (!texture) {
        return nullptr;
    }
    const Rect rect = wholeOf(*texture);
    return createWith(new Sprite(), [&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

bool Sprite::initWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect) {
    if (!Node::init()) {
        return false;
    }
    // The sprite is placed and turned about its middle.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    texture_ = std::move(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    // This overwrites a size set earlier with setContentSize, so a custom size has to be set again
    // after a change of picture.
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

void Sprite::setTexture(const std::string& filename) {
    auto texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        Log::print("Sprite: keeps its picture, %s cannot be loaded", filename.c_str());
        return;
    }
    setTexture(std::move(texture));
}

void Sprite::setTexture(std::shared_ptr<Texture2D> texture) {
    if (!texture) {
        return;
    }
    // The size is read before the move below, which leaves the pointer empty.
    const Rect rect = wholeOf(*texture);
    texture_ = std::move(texture);
    setTextureRect(rect);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // The frame covers the current rectangle, not the whole texture.
    return texture_ ? SpriteFrame::createWithTexture(texture_, rect_) : nullptr;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_) {
        return;
    }
    // The rectangle is stretched to the content size: a 10 by 10 rectangle on a sprite resized to
    // 20 by 20 is drawn at double size.
    renderer.drawTexture(*texture_, rect_, getContentSize(), world,
                         Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

} // namespace engine
