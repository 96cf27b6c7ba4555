#pragma once

#include "engine/ActionInterval.h"

#include <cstdint>

namespace engine {

// Changes the node's own opacity from its value at the start to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    bool initWithDuration(float duration, uint8_t opacity);

private:
    uint8_t end_ = 255;
    uint8_t start_ = 255;
};

} // namespace engine
