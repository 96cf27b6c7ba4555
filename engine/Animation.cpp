/*
 * Holds retained frames that share one delay, and derives the total time from them.
 */
#include "engine/Animation.h"

#include "engine/SpriteFrame.h"

#include <algorithm>

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops) {
    if (frames.empty() || std::find(frames.begin(), frames.end(), nullptr) != frames.end()) {
        return nullptr;
    }
    return createWith(new Animation(), [&](Animation& animation) {
        for (SpriteFrame* frame : frames) {
            frame->retain();
        }
        animation.frames_ = frames;
        animation.delayPerUnit_ = std::max(0.0f, delayPerUnit);
        animation.loops_ = loops;
        return true;
    });
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) {
        frame->release();
    }
}

float Animation::getDuration() const {
    // 8 frames at 0.125 s with 2 loops last 2 s. Zero loops give a duration of 0, so Animate goes
    // straight to the last frame on its first step.
    return delayPerUnit_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_);
}

} // namespace engine
