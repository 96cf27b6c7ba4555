#pragma once

#include "engine/FadeTo.h"

namespace engine {

// Fades to fully opaque, from whatever opacity the node has at the start.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    FadeIn() = default;
};

} // namespace engine
