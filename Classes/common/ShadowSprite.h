#pragma once

#include "engine/Node.h"

namespace engine {
class Scale9Sprite;
}

// The full-screen dimming shade of a dialog: fades in to its max opacity over 1 s and out over 0.2 s.
class ShadowSprite : public engine::Node {
public:
    static constexpr int DEFAULT_MAX_OPACITY = 51;

    static ShadowSprite* create();
    bool init() override;
    ~ShadowSprite() override;

    void setMaxOpacity(int opacity);
    int getMaxOpacity() const { return maxOpacity_; }
    void show();
    // Always starts from the max opacity.
    void hide();

protected:
    ShadowSprite() = default;

private:
    engine::Scale9Sprite* picture_ = nullptr; // child
    int maxOpacity_ = DEFAULT_MAX_OPACITY;
};
