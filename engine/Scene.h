#pragma once

#include "engine/Node.h"

namespace engine {

// The root of what is on screen: window-sized, anchor in the centre but ignored for position.
class Scene : public Node {
public:
    static Scene* create();
    Scene() = default;
    bool init() override;
};

} // namespace engine
