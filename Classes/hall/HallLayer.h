#pragma once

#include "common/MainLayer.h"

// The lobby screen.
class HallLayer : public MainLayer {
public:
    static HallLayer* create();

protected:
    HallLayer() = default;
};
