/*
 * Plays scripted taps, drags and back presses through the same dispatcher calls the host window
 * makes for mouse and Escape.
 */
#include "PlayTouch.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"

namespace {

constexpr int kTouch = 0;

engine::EventDispatcher* input() {
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

// Half the size is a point in the node's own space, so it still needs converting to world
// coordinates.
engine::Vec2 PlayTouch::centre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void PlayTouch::tap(const engine::Node* node) {
    tapAt(centre(node));
}

void PlayTouch::tapAt(const engine::Vec2& at) {
    input()->dispatchTouchBegan(kTouch, at);
    input()->dispatchTouchEnded(kTouch, at);
}

void PlayTouch::drag(const engine::Vec2& from, const engine::Vec2& to) {
    input()->dispatchTouchBegan(kTouch, from);
    // The drag passes its midpoint: from (0, 0) to (100, 40) it moves through (50, 20).
    input()->dispatchTouchMoved(kTouch, engine::Vec2((from.x + to.x) / 2, (from.y + to.y) / 2));
    input()->dispatchTouchMoved(kTouch, to);
    input()->dispatchTouchEnded(kTouch, to);
}

void PlayTouch::pressBack() {
    input()->dispatchKeyReleased(engine::KeyCode::BACK);
}
