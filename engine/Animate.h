#pragma once

#include "engine/ActionInterval.h"

#include <cstddef>

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

// Plays an animation on a sprite (other nodes are left alone); it ends on the last frame, or on the
// frame the sprite had before when the animation asks to restore it.
class Animate : public ActionInterval {
public:
    // nullptr for a nullptr animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animate() = default;
    void setOriginalFrame(SpriteFrame* frame);

    Animation* animation_ = nullptr;      // retained
    SpriteFrame* originalFrame_ = nullptr; // retained while running, when it is to be restored
    Sprite* sprite_ = nullptr;
    std::size_t shownIndex_ = 0;
    bool anyShown_ = false;
};

} // namespace engine
