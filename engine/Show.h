/*
 * An instant action that makes its target visible, built through create.
 */
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;

private:
    Show() = default;
};

} // namespace engine
