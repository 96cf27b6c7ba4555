/*
 * Blocks input by claiming touches that fall inside its box and swallowing them. init registers
 * the touch listener once and leaves the layer hidden; from then on visibility alone switches the
 * blocking on and off, since onTouchBegan checks it for each touch.
 */
#include "common/CloseOperatorLayer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Touch.h"

CloseOperatorLayer* CloseOperatorLayer::create() {
    return engine::createWith(new CloseOperatorLayer(), [](CloseOperatorLayer& layer) { return layer.init(); });
}

CloseOperatorLayer::~CloseOperatorLayer() = default;

bool CloseOperatorLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing applies to touches that onTouchBegan accepts; refused ones go on to other
    // listeners.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setVisible(false);
    return true;
}

bool CloseOperatorLayer::onTouchBegan(engine::Touch* touch) {
    // A node's own flag stays true when an ancestor is hidden, so the whole parent chain has to be
    // checked.
    for (const engine::Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    if (!isVisible()) {
        return false;
    }
    // The bounding box is in the parent's coordinates, so the touch is converted to that space
    // first.
    const engine::Vec2 location =
        getParent() != nullptr ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return getBoundingBox().containsPoint(location);
}
