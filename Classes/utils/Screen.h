#pragma once

// Fits the 1024 x 614 design to the window: the scale is the smaller window-to-design ratio, and on
// windows narrower than 5:3 the content band keeps at most 3/5 of the width with equal empty bands
// above and below.
class Screen {
public:
    static constexpr float DESIGN_WIDTH = 1024.0f;
    static constexpr float DESIGN_HEIGHT = 614.0f;
    static constexpr float MIN_ASPECT_RATIO = 1.5f;

    // Replaces the current screen with one for a window of this size (device pixels).
    static Screen* init(float windowWidth, float windowHeight);
    // Null before init.
    static Screen* getCurrentScreen();

    float getScreenWidth() const { return screenWidth_; }
    float getScreenHeight() const { return screenHeight_; }
    float getScaledDesignedWidth() const { return scaledDesignedWidth_; }
    float getScaledDesignedHeight() const { return scaledDesignedHeight_; }
    float getFitScreenScaleX() const { return fitScreenScaleX_; }
    float getFitScreenScaleY() const { return fitScreenScaleY_; }
    float getContentHeight() const { return contentHeight_; }
    float getMarginHeight() const { return marginHeight_; }
    float getContentHeightScale() const { return contentHeightScale_; }
    float getScaledDesignedRatio() const;
    float getScaledX(float x) const;
    float getScaledY(float y) const;

private:
    Screen(float windowWidth, float windowHeight);
    void log() const;

    float screenWidth_;
    float screenHeight_;
    float scaledDesignedWidth_;
    float scaledDesignedHeight_;
    float fitScreenScaleX_;
    float fitScreenScaleY_;
    float contentHeight_;
    float marginHeight_;
    float contentHeightScale_;
};
