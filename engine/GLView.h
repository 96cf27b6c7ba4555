#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>

namespace engine {

enum class ResolutionPolicy {
    // The design area is scaled, keeping its proportions, until it covers the whole window; what
    // overflows is cut off equally on both sides.
    NO_BORDER,
};

// The window the engine draws into: its size in pixels and how the design resolution maps onto it.
// Headless runs use it as is; the desktop host sets the frame size to its window's.
class GLView : public Ref {
public:
    static constexpr float DEFAULT_FRAME_WIDTH = 1024;
    static constexpr float DEFAULT_FRAME_HEIGHT = 614;

    static GLView* create(const std::string& title);

    const std::string& getTitle() const { return title_; }
    // Window size in pixels. Until a design resolution is set, the design size follows it.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The part of the design area the window shows.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Where the whole design area lies in the window, in pixels from the bottom-left corner.
    Rect getViewPortRect() const;
    // Window pixels (origin top-left, y down) to world (design) coordinates.
    Vec2 convertViewToWorld(const Vec2& windowPoint) const;
    Vec2 convertWorldToView(const Vec2& worldPoint) const;

private:
    explicit GLView(const std::string& title);
    void updateScale();

    std::string title_;
    Size frameSize_{DEFAULT_FRAME_WIDTH, DEFAULT_FRAME_HEIGHT};
    Size designSize_{DEFAULT_FRAME_WIDTH, DEFAULT_FRAME_HEIGHT};
    bool designSizeSet_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::NO_BORDER;
    float scaleX_ = 1;
    float scaleY_ = 1;
};

} // namespace engine
