/*
 * Maps the progress of an interval action to a frame index and sets that frame on the sprite when
 * it changes. The frame to restore is taken at start and put back in stop().
 */
#include "engine/Animate.h"

#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr) {
        return nullptr;
    }
    return createWith(new Animate(), [&](Animate& animate) {
        animation->retain();
        animate.animation_ = animation;
        return animate.initWithDuration(animation->getDuration());
    });
}

Animate::~Animate() {
    setOriginalFrame(nullptr);
    if (animation_ != nullptr) {
        animation_->release();
    }
}

void Animate::setOriginalFrame(SpriteFrame* frame) {
    // Retained before the old one is released, so passing the frame already held cannot delete it.
    if (frame != nullptr) {
        frame->retain();
    }
    if (originalFrame_ != nullptr) {
        originalFrame_->release();
    }
    originalFrame_ = frame;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // Makes the first update of a new run set its frame even when the index equals the last one
    // shown.
    anyShown_ = false;
    setOriginalFrame(sprite_ != nullptr && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame()
                                                                                 : nullptr);
}

void Animate::stop() {
    if (sprite_ != nullptr && originalFrame_ != nullptr) {
        sprite_->setSpriteFrame(originalFrame_);
    }
    setOriginalFrame(nullptr);
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (sprite_ == nullptr) {
        return;
    }
    const auto& frames = animation_->getFrames();
    const size_t count = frames.size();
    // Animation::create() refuses an empty list, so this cannot wrap below zero.
    size_t index = count - 1;
    if (t < 1) {
        const double loops = std::max(1u, animation_->getLoops());
        const double inLoop = t * loops - std::floor(t * loops);
        // With 4 frames, 2 loops and t 0.625, t * loops is 1.25, inLoop 0.25 and the index 1.
        index = std::min(count - 1, static_cast<size_t>(inLoop * static_cast<double>(count)));
    }
    if (!anyShown_ || index != shownIndex_) {
        sprite_->setSpriteFrame(frames[index]);
        shownIndex_ = index;
        anyShown_ = true;
    }
}

} // namespace engine
