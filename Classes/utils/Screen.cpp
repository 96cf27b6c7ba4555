/*
 * Turns a window size into design-space measures once, in the constructor, and keeps the result as
 * the one current screen. init must run before getCurrentScreen gives anything but null; the
 * getters then read fields that do not change until the next init.
 */
#include "utils/Screen.h"

#include <memory>

#include "engine/Log.h"

namespace {

constexpr float kContentRatio = 5.0f / 3.0f;

// A local static, so the owner exists from the first call on, whatever the start-up order of other
// files.
std::unique_ptr<Screen>& current() {
    static std::unique_ptr<Screen> screen;
    return screen;
}

} // namespace

// The old screen is deleted here, so a pointer kept from an earlier init or getCurrentScreen
// dangles afterwards.
Screen* Screen::init(float windowWidth, float windowHeight) {
    current().reset(new Screen(windowWidth, windowHeight));
    return current().get();
}

Screen* Screen::getCurrentScreen() {
    return current().get();
}

Screen::Screen(float windowWidth, float windowHeight)
    : screenWidth_(windowWidth), screenHeight_(windowHeight) {
    const float scaleX = windowWidth / DESIGN_WIDTH;
    const float scaleY = windowHeight / DESIGN_HEIGHT;
    // The smaller ratio makes the whole design fit. A 2048 x 1536 window has ratios 2 and about
    // 2.5, so the scale is 2 and the scaled design becomes 1024 x 768.
    const float scale = scaleX < scaleY ? scaleX : scaleY;
    scaledDesignedWidth_ = windowWidth / scale;
    scaledDesignedHeight_ = windowHeight / scale;
    fitScreenScaleX_ = scaledDesignedWidth_ / DESIGN_WIDTH;
    fitScreenScaleY_ = scaledDesignedHeight_ / DESIGN_HEIGHT;
    // For 1024 x 768 the band is 1024 / (5/3) = 614.4 high, leaving margins of 76.8. A wider
    // window gives a negative value here, and the content then takes the full height.
    marginHeight_ = (scaledDesignedHeight_ - scaledDesignedWidth_ / kContentRatio) / 2;
    if (marginHeight_ > 0) {
        contentHeight_ = scaledDesignedHeight_ - 2 * marginHeight_;
    } else {
        marginHeight_ = 0;
        contentHeight_ = scaledDesignedHeight_;
    }
    contentHeightScale_ = contentHeight_ / DESIGN_HEIGHT;
    // Comes last because it prints every field set above.
    log();
}

void Screen::log() const {
    engine::Log::print("_realWidth = %f", screenWidth_);
    engine::Log::print("_realHeight = %f", screenHeight_);
    engine::Log::print("_scaledDesignWidth = %f", scaledDesignedWidth_);
    engine::Log::print("_scaledDesignHeight = %f", scaledDesignedHeight_);
    engine::Log::print("_fitScreenScaleX = %f", fitScreenScaleX_);
    engine::Log::print("_fitScreenScaleY = %f", fitScreenScaleY_);
    engine::Log::print("_marginHeight = %f", marginHeight_);
    engine::Log::print("_contentHeight = %f", contentHeight_);
    engine::Log::print("_contentHeightScale = %f", contentHeightScale_);
}

float Screen::getScaledDesignedRatio() const {
    return scaledDesignedWidth_ / scaledDesignedHeight_;
}

// The axis that set the scale has factor 1, so its coordinates pass unchanged; the other axis
// stretches.
float Screen::getScaledX(float x) const {
    return x * fitScreenScaleX_;
}

float Screen::getScaledY(float y) const {
    return y * fitScreenScaleY_;
}
