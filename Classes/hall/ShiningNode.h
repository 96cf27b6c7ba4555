#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// A badge light: a picture on a background with a ring that pulses while the light is shown.
class ShiningNode : public engine::Node {
public:
    static constexpr float FADE_INTERVAL = 0.5f;

    static ShiningNode* create(const std::string& picture);

    // Starts the pulse again from full opacity, also on a light already shown.
    void show();
    void hide();

    engine::Sprite* getLight() const { return light_; }

protected:
    ShiningNode() = default;
    bool init(const std::string& picture);
    using engine::Node::init;

private:
    engine::Sprite* light_ = nullptr;      // child, its size is the node's
    engine::Sprite* background_ = nullptr; // child
    engine::Sprite* badge_ = nullptr;      // child, above the centre
};
