#include "hall/HallLayer.h"

HallLayer* HallLayer::create()
{
    auto* layer = new HallLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
