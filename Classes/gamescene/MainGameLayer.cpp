#include "gamescene/MainGameLayer.h"

MainGameLayer* MainGameLayer::create()
{
    auto* layer = new MainGameLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The table's seats, boards and cards come with the table screen; nothing to rebuild yet.
void MainGameLayer::showSnapShotResult() {}
