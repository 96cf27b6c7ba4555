#pragma once

#include "engine/Node.h"

// The per-frame pump: the one place where work finished on other threads reaches models and views.
// A node only for the scheduler's per-frame update; never in a scene, never drawn.
class UpdaterManager : public engine::Node {
public:
    static UpdaterManager* getInstance();

    // Ticks from the next frame on, although the node is in no scene.
    void start();
    void stop();
    void update(float dt) override;

private:
    UpdaterManager() = default;
};
