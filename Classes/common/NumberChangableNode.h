#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/Node.h"

// An invisible counter that moves its displayed value toward a target, covering the whole distance
// in about 1 / speed rate seconds in steps of at least one unit, and reports every displayed value.
// It moves only while it is in the running scene.
class NumberChangableNode : public engine::Node {
public:
    // The receiver reads the new displayed value through the pointer, valid during the call only.
    using Callback = std::function<void(void* value)>;

    static NumberChangableNode* create();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Clamped to the min and max; animated counts toward it, otherwise it shows at once.
    void setValue(int64_t value, bool animated);
    int64_t getValue() const { return targetValue_; }
    int64_t getDisplayValue() const { return displayValue_; }
    bool hasReachTargetValue() const { return displayValue_ == targetValue_; }
    // Apply to later setValue calls only.
    void setMinValue(int64_t value) { minValue_ = value; }
    void setMaxValue(int64_t value) { maxValue_ = value; }
    void setSpeedRate(float rate) { speedRate_ = rate; }
    template <typename Target>
    void setUpdateLabelCallback(Target* target, void (Target::*method)(void*)) {
        callback_ = [target, method](void* value) { (target->*method)(value); };
    }
    void updateDisplayValue(int64_t value);
    void updateLabel(int64_t value);

protected:
    NumberChangableNode() = default;

private:
    int64_t displayValue_ = 0;
    int64_t targetValue_ = 0;
    int64_t step_ = 0;
    bool animating_ = false;
    int64_t minValue_ = std::numeric_limits<int64_t>::min();
    int64_t maxValue_ = std::numeric_limits<int64_t>::max();
    float speedRate_ = 1.0f;
    Callback callback_;
    float elapsed_ = 0;
};
