/*
 * Draws a picture as a three by three grid of pieces fitted to the node's size. The factories
 * obtain a texture and pass it to initWithTexture, which stores the picture area and lets
 * setCapInsets work out the stretchable centre. draw derives the piece sizes anew each time, so a
 * changed size or centre needs no cached geometry to be rebuilt.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& rect, const Rect& capInsets) {
    auto texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        return nullptr;
    }
    return createWith(new Scale9Sprite(), [&](Scale9Sprite& s) { return s.initWithTexture(texture, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename) {
    auto texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        return nullptr;
    }
    const Rect whole(Vec2(0, 0), texture->getContentSize());
    return createWith(new Scale9Sprite(), [&](Scale9Sprite& s) { return s.initWithTexture(texture, whole, Rect()); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        return nullptr;
    }
    return createWith(new Scale9Sprite(), [&](Scale9Sprite& s) {
        return s.initWithTexture(frame->getTexture(), frame->getRect(), capInsets);
    });
}

bool Scale9Sprite::initWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect, const Rect& capInsets) {
    if (!Node::init()) {
        return false;
    }
    texture_ = std::move(texture);
    rect_ = rect;
    // Has to follow the assignment of rect_, because the insets are measured against its size.
    setCapInsets(capInsets);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setContentSize(rect.size);
    return true;
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(Size(std::max(0.0f, size.width), std::max(0.0f, size.height)));
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const float w = rect_.size.width, h = rect_.size.height;
    Rect insets = capInsets;
    // A 90 by 60 picture with empty insets gets a 30 by 20 centre at (30, 20).
    if (insets.size.width <= 0 || insets.size.height <= 0) {
        insets = Rect(w / 3, h / 3, w / 3, h / 3);
    }
    // Insets reaching outside the picture are cut to it.
    const float x0 = std::clamp(insets.origin.x, 0.0f, w), y0 = std::clamp(insets.origin.y, 0.0f, h);
    // With x0 as the lower bound the width cannot turn negative. Insets from 80 to 120 on a
    // picture 100 wide end up as 80 to 100.
    const float x1 = std::clamp(insets.getMaxX(), x0, w), y1 = std::clamp(insets.getMaxY(), y0, h);
    capInsets_ = Rect(x0, y0, x1 - x0, y1 - y0);
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_) {
        return;
    }
    const Size size = getContentSize();
    // Source columns and rows (rows from the picture's top).
    const float srcW[3] = {capInsets_.origin.x, capInsets_.size.width,
                           rect_.size.width - capInsets_.getMaxX()};
    const float srcH[3] = {capInsets_.origin.y, capInsets_.size.height,
                           rect_.size.height - capInsets_.getMaxY()};
    // Corners shrink together when the size is smaller than both caps.
    const float capsW = srcW[0] + srcW[2], capsH = srcH[0] + srcH[2];
    // Caps of 20 and 20 in a width of 30 give 0.75, so both shrink to 15 and the middle column
    // gets nothing.
    const float fx = capsW > size.width && capsW > 0 ? size.width / capsW : 1.0f;
    const float fy = capsH > size.height && capsH > 0 ? size.height / capsH : 1.0f;
    // The max absorbs a rounding step below zero when the caps take the whole size.
    const float dstW[3] = {srcW[0] * fx, std::max(0.0f, size.width - capsW * fx), srcW[2] * fx};
    const float dstH[3] = {srcH[0] * fy, std::max(0.0f, size.height - capsH * fy), srcH[2] * fy};

    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    float srcY = rect_.origin.y;
    // Source rows count down from the picture's top while node space counts up, so the target rows
    // are placed from the full height downwards.
    float top = size.height;
    for (int row = 0; row < 3; ++row) {
        float srcX = rect_.origin.x;
        float left = 0;
        for (int col = 0; col < 3; ++col) {
            if (dstW[col] > 0 && dstH[row] > 0 && srcW[col] > 0 && srcH[row] > 0) {
                // A piece is placed by its lower left corner, hence the row's height is taken off
                // top.
                const AffineTransform at = world.concat({1, 0, 0, 1, left, top - dstH[row]});
                renderer.drawTexture(*texture_, Rect(srcX, srcY, srcW[col], srcH[row]), Size(dstW[col], dstH[row]), at,
                                     color);
            }
            // Advances for skipped pieces too: a column with no target width can still cover
            // source pixels, and the next column must start after them.
            srcX += srcW[col];
            left += dstW[col];
        }
        srcY += srcH[row];
        top -= dstH[row];
    }
}

} // namespace engine
