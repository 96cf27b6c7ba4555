#include "engine/ArmatureAnimation.h"

#include "engine/Armature.h"

#include <cmath>

namespace engine {

float ArmatureAnimation::length() const {
    if (!data_) {
        return DEFAULT_LENGTH;
    }
    return data_->length();
}

void ArmatureAnimation::play(const std::string& movement, int /*durationTo*/, int loop) {
    const ArmatureDataManager::Armature* armature = armature_.getArmatureData();
    data_.reset();
    if (armature) {
        auto found = armature->find(movement);
        if (found != armature->end()) {
            data_ = found->second;
        }
    }
    movement_ = movement;
    loop_ = loop < 0 ? (data_ && data_->loop) : loop > 0;
    playing_ = true;
    elapsed_ = 0;
    showFrameAt(0);
    notify(MovementEventType::START);
}

void ArmatureAnimation::stop() { playing_ = false; }

void ArmatureAnimation::update(float dt) {
    if (!playing_) {
        return;
    }
    elapsed_ += dt;
    const float total = length();
    if (elapsed_ < total) {
        showFrameAt(elapsed_);
        return;
    }
    if (loop_ && total > 0) {
        // One division, not a loop: a frame step much longer than a tiny movement would never end it.
        elapsed_ = std::fmod(elapsed_, total);
        showFrameAt(elapsed_);
        notify(MovementEventType::LOOP_COMPLETE);
        return;
    }
    // The last frame stays on screen.
    playing_ = false;
    notify(MovementEventType::COMPLETE);
}

void ArmatureAnimation::showFrameAt(float time) {
    if (!data_ || data_->frames.empty()) {
        armature_.showPicture("");
        return;
    }
    for (const auto& frame : data_->frames) {
        if (time < frame.duration) {
            armature_.showPicture(frame.picture);
            return;
        }
        time -= frame.duration;
    }
    armature_.showPicture(data_->frames.back().picture);
}

void ArmatureAnimation::notify(MovementEventType type) {
    if (callback_) {
        // A copy: the callback may set another one or play the next movement.
        const MovementEventCallback callback = callback_;
        const std::string movement = movement_;
        callback(&armature_, type, movement);
    }
}

} // namespace engine
