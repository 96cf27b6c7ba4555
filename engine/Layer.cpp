/*
 * Gives a node the window's size and routes key releases to the virtual onKeyReleased().
 * setKeyboardEnabled() creates, registers and drops the one listener the layer retains, and the
 * dispatcher's view of that listener decides whether the keyboard counts as enabled. The default
 * touch handlers do nothing and decline the touch.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"

namespace engine {

Layer* Layer::create() {
    return engine::create<Layer>();
}

Layer::~Layer() {
    if (keyboardListener_ != nullptr) {
        keyboardListener_->release();
    }
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Layer::isKeyboardEnabled() const {
    return keyboardListener_ != nullptr && keyboardListener_->isRegistered();
}

void Layer::setKeyboardEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (enabled == isKeyboardEnabled()) {
        return;
    }
    // A listener may still be held though no longer registered; it is dropped here before a new
    // one replaces it.
    if (keyboardListener_ != nullptr) {
        dispatcher->removeEventListener(keyboardListener_);
        keyboardListener_->release();
        keyboardListener_ = nullptr;
    }
    if (!enabled) {
        return;
    }
    keyboardListener_ = EventListenerKeyboard::create();
    // Balanced by the release when disabling or in the destructor.
    keyboardListener_->retain();
    keyboardListener_->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
    dispatcher->addEventListenerWithSceneGraphPriority(keyboardListener_, this);
}

bool Layer::onTouchBegan(Touch* /*touch*/) {
    return false;
}

void Layer::onTouchMoved(Touch* /*touch*/) {}

void Layer::onTouchEnded(Touch* /*touch*/) {}

void Layer::onTouchCancelled(Touch* /*touch*/) {}

void Layer::onKeyReleased(KeyCode /*key*/) {}

} // namespace engine
