#pragma once

#include "engine/Ref.h"

#include <vector>

namespace engine {

class SpriteFrame;

// Frames shown one after another, each for the same time, a number of loops.
class Animation : public Ref {
public:
    // nullptr for no frames or a nullptr frame.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops = 1);
    ~Animation() override;

    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    unsigned int getLoops() const { return loops_; }
    float getDuration() const;
    // Whether the sprite goes back to the frame it had before once the animation stops.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

private:
    Animation() = default;

    std::vector<SpriteFrame*> frames_; // retained
    float delayPerUnit_ = 0;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
