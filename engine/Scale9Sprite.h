#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

class SpriteFrame;

// A picture cut in nine by its cap insets: the corners keep their size, the edges stretch along
// one axis and the centre along both, to fill the preferred size. Opacity cascades to children.
class Scale9Sprite : public Node {
public:
    // rect: the part of the picture used (texture pixels, top-left origin); capInsets: the
    // stretchable centre, in picture pixels relative to rect. Empty insets take the middle third.
    // nullptr when the picture cannot be loaded.
    static Scale9Sprite* create(const std::string& filename, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const std::string& filename);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Same as setPreferredSize.
    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    Size getOriginalSize() const { return rect_.size; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    Scale9Sprite() = default;
    bool initWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect, const Rect& capInsets);

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Rect capInsets_;
};

} // namespace engine
