#pragma once

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// The bouncing arrow that points at the control the user must press next. The bounce moves the
// picture inside the node, so turning the node turns the bounce with it. Main thread only.
class ArrowNode : public engine::Node {
public:
    static constexpr float BOUNCE_DISTANCE = 20;
    static constexpr float BOUNCE_TIME = 0.3f;

    static ArrowNode* create();

    bool init() override;
    // Restarts the bounce from the centre, then shows the node.
    void show();
    void showAnimation();
    void hide();

    engine::Sprite* getSprite() const { return sprite_; }

private:
    ArrowNode() = default;
    void initItem();
    void layout();

    engine::Sprite* sprite_ = nullptr; // child
};
