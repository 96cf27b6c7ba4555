#pragma once

#include "engine/FadeTo.h"

namespace engine {

// Fades to fully transparent, from whatever opacity the node has at the start.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    FadeOut() = default;
};

} // namespace engine
