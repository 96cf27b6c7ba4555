/*
 * Maps a design area onto a window of another size, with one scale for both axes. Setting the
 * frame or the design size recomputes the stored scale, and the visible part, the viewport and the
 * point conversions are worked out from it on each call.
 */
#include "engine/GLView.h"

#include <algorithm>

namespace engine {

GLView::GLView(const std::string& title) : title_(title) {}

GLView* GLView::create(const std::string& title) {
    GLView* view = new GLView(title);
    view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    // Without this check a later window resize would overwrite the design size that was set.
    if (!designSizeSet_) {
        designSize_ = frameSize_;
    }
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        return;
    }
    designSize_ = Size(width, height);
    designSizeSet_ = true;
    policy_ = policy;
    updateScale();
}

void GLView::updateScale() {
    // The design size can follow an empty frame; this keeps the division below from dividing by
    // zero.
    if (designSize_.width <= 0 || designSize_.height <= 0) {
        scaleX_ = scaleY_ = 1;
        return;
    }
    // The larger ratio covers the window: a 1000x600 frame over an 800x600 design gives max(1.25,
    // 1) = 1.25.
    const float scale = std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    scaleX_ = scaleY_ = scale;
}

Size GLView::getVisibleSize() const {
    return Size(std::min(designSize_.width, frameSize_.width / scaleX_),
                std::min(designSize_.height, frameSize_.height / scaleY_));
}

Vec2 GLView::getVisibleOrigin() const {
    const Size visible = getVisibleSize();
    // In that example 800x480 of the design is visible, so the origin is (0, 60).
    return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
}

Rect GLView::getViewPortRect() const {
    const float width = designSize_.width * scaleX_;
    const float height = designSize_.height * scaleY_;
    return Rect((frameSize_.width - width) / 2, (frameSize_.height - height) / 2, width, height);
}

Vec2 GLView::convertViewToWorld(const Vec2& windowPoint) const {
    const Rect viewPort = getViewPortRect();
    const float fromBottom = frameSize_.height - windowPoint.y;
    // In the same example the viewport starts at y = -75, so the window's top-left (0, 0) becomes
    // world (0, (600 + 75) / 1.25) = (0, 540), the top of the visible part.
    return Vec2((windowPoint.x - viewPort.origin.x) / scaleX_, (fromBottom - viewPort.origin.y) / scaleY_);
}

Vec2 GLView::convertWorldToView(const Vec2& worldPoint) const {
    const Rect viewPort = getViewPortRect();
    const float fromBottom = viewPort.origin.y + worldPoint.y * scaleY_;
    return Vec2(viewPort.origin.x + worldPoint.x * scaleX_, frameSize_.height - fromBottom);
}

} // namespace engine
