#pragma once

#include "engine/Layer.h"

// An invisible input blocker: while it and every ancestor are visible it swallows every touch in
// its area.
class CloseOperatorLayer : public engine::Layer {
public:
    static CloseOperatorLayer* create();
    bool init() override;
    ~CloseOperatorLayer() override;

    bool onTouchBegan(engine::Touch* touch) override;

protected:
    CloseOperatorLayer() = default;
};
