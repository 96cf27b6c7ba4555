#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

class SpriteFrame;

// A picture, or a rectangle of one, drawn over the node's content size (which is the picture's).
class Sprite : public Node {
public:
    // An empty sprite: draws nothing until it gets a picture; give it a size with setContentSize.
    static Sprite* create();
    // nullptr when the picture cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(std::shared_ptr<Texture2D> texture);

    // Swap the picture; the content size becomes the new picture's. A picture that cannot be
    // loaded leaves the sprite as it was.
    void setSpriteFrame(SpriteFrame* frame);
    void setTexture(const std::string& filename);
    void setTexture(std::shared_ptr<Texture2D> texture);
    // A new frame of the picture shown now (nullptr for an empty sprite).
    SpriteFrame* getSpriteFrame() const;
    const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    Sprite() = default;
    bool initWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect);

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
};

} // namespace engine
