/*
 * An instant action, obtained through create(), that hides its target.
 */
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;

private:
    Hide() = default;
};

} // namespace engine
