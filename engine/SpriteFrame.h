#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

// A rectangle of a texture, in texture pixels with the origin at the picture's top-left corner.
class SpriteFrame : public Ref {
public:
    // nullptr when the picture cannot be loaded.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect);

    const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }

private:
    SpriteFrame(std::shared_ptr<Texture2D> texture, const Rect& rect);

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
};

} // namespace engine
