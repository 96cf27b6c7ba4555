/*
 * Steps a displayed integer toward a target and hands each change to a callback. setValue stores
 * the whole signed distance as the step, update turns elapsed time into a share of it, and both
 * end in updateDisplayValue, which drops unchanged values. A count cut off by leaving the scene
 * goes on after the node returns.
 */
#include "common/NumberChangableNode.h"

NumberChangableNode* NumberChangableNode::create() {
    return engine::createWith(new NumberChangableNode(), [](NumberChangableNode& node) { return node.init(); });
}

void NumberChangableNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void NumberChangableNode::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void NumberChangableNode::setValue(int64_t value, bool animated) {
    if (value < minValue_) {
        value = minValue_;
    } else if (value > maxValue_) {
        value = maxValue_;
    }
    targetValue_ = value;
    animating_ = animated;
    elapsed_ = 0;
    if (!animated) {
        updateDisplayValue(targetValue_);
        return;
    }
    if (displayValue_ == targetValue_) {
        updateDisplayValue(targetValue_);
        animating_ = false;
        return;
    }
    // The distance in unsigned arithmetic: it may not fit in int64 between the extremes.
    const bool down = targetValue_ < displayValue_;
    const uint64_t distance = down ? static_cast<uint64_t>(displayValue_) - static_cast<uint64_t>(targetValue_)
                                   : static_cast<uint64_t>(targetValue_) - static_cast<uint64_t>(displayValue_);
    const int64_t magnitude = distance > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                                  ? std::numeric_limits<int64_t>::max()
                                  : static_cast<int64_t>(distance);
    // Not zero here, since equal values returned above; update reads the direction from its sign.
    step_ = down ? -magnitude : magnitude;
}

void NumberChangableNode::update(float dt) {
    if (!animating_) {
        return;
    }
    elapsed_ += dt;
    const float moved = static_cast<float>(step_) * elapsed_ * speedRate_;
    // Beyond the int64 range the movement reaches the target this frame anyway.
    const int64_t delta = moved >= 9.2e18f    ? std::numeric_limits<int64_t>::max()
                          : moved <= -9.2e18f ? std::numeric_limits<int64_t>::min()
                                              : static_cast<int64_t>(moved);
    // Time adds up until a whole unit is due: for a distance of 10 at rate 1, a frame of 0.0625 s
    // gives 0.625 and waits, and the next gives 1.25 and moves by 1.
    if (delta == 0) {
        return;
    }
    elapsed_ = 0;
    // Wide enough for any int64 sum.
    const __int128 next = static_cast<__int128>(displayValue_) + delta;
    // An overshoot lands on the target: from 95 toward 100, a delta of 10 shows 100.
    const bool reached = step_ > 0 ? next >= targetValue_ : next <= targetValue_;
    if (reached) {
        // Cleared before the callback runs, so a setValue made there can start a new count.
        animating_ = false;
    }
    updateDisplayValue(reached ? targetValue_ : static_cast<int64_t>(next));
}

void NumberChangableNode::updateDisplayValue(int64_t value) {
    if (value == displayValue_) {
        return;
    }
    displayValue_ = value;
    updateLabel(value);
}

void NumberChangableNode::updateLabel(int64_t value) {
    if (callback_) {
        // The callback gets a copy, so writing through the pointer cannot change the counter.
        int64_t shown = value;
        callback_(&shown);
    }
}
