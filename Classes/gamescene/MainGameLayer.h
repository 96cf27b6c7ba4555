#pragma once

#include "common/MainLayer.h"

// The table screen.
class MainGameLayer : public MainLayer {
public:
    static MainGameLayer* create();

    // Rebuilds the whole table from the table models.
    void showSnapShotResult();

protected:
    MainGameLayer() = default;
};
