/*
 * Shows a container node through a clipping window and moves it as a finger drags. The node's own
 * size is the window, while the public content size is the container's. A touch runs through
 * began, moved and ended or cancelled; tracking_ marks a held touch and dragging_ one that has
 * passed the threshold. Drags go through setContentOffset, which limits the position and then
 * tells the delegate.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

namespace engine {

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createWith(new ScrollView(), [&](ScrollView& s) { return s.initWithViewSize(viewSize, container); });
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Node::init()) {
        return false;
    }
    // Set before anything asks for the content size, because getContentSize reads the container
    // without a null check.
    container_ = container ? container : Node::create();
    container_->setIgnoreAnchorPointForPosition(true);
    container_->setPosition(0, 0);
    addChild(container_);
    setViewSize(viewSize);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

// Names the Node version because the override below resizes the container instead.
void ScrollView::setViewSize(const Size& size) { Node::setContentSize(size); }

void ScrollView::setContentSize(const Size& size) {
    if (container_) {
        container_->setContentSize(size);
        // A new content size changes the allowed range, so the present offset is put through the
        // limits again.
        setContentOffset(getContentOffset());
    }
}

const Size& ScrollView::getContentSize() const { return container_->getContentSize(); }

// For a view 100 high, content of 300 gives a lowest y of -200, which shows its top, and a highest
// of 0, which shows its bottom. Content of 60 gives 40 for both, so it cannot move.
Vec2 ScrollView::minContainerOffset() const {
    const Size& view = getViewSize();
    const Size& content = container_->getContentSize();
    // Content shorter than the view stays at the top; narrower stays at the left.
    return Vec2(std::min(0.0f, view.width - content.width), view.height - content.height);
}

Vec2 ScrollView::maxContainerOffset() const {
    const Vec2 lowest = minContainerOffset();
    return Vec2(0.0f, std::max(0.0f, lowest.y));
}

void ScrollView::setContentOffset(const Vec2& offset, bool /*animated*/) {
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // The lower limit never exceeds the upper one on either axis, as std::clamp requires.
    const Vec2 kept(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
    container_->setPosition(kept);
    offsetChanged();
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Rect ScrollView::getViewRect() const {
    const Size& view = getViewSize();
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, view.width, view.height));
}

bool ScrollView::everyAncestorVisible() const {
    // A hidden parent hides this view although its own flag is still set, so the whole chain is
    // checked.
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // While one touch is held, tracking_ turns a second finger away.
    if (!touchEnabled_ || tracking_ || !everyAncestorVisible() || !getViewRect().containsPoint(touch->getLocation())) {
        return false;
    }
    tracking_ = true;
    dragging_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!tracking_) {
        return;
    }
    if (!dragging_) {
        // Measured from the touch's start, so a slow drag still adds up to the threshold.
        if (touch->getLocation().distance(touch->getStartLocation()) < DRAG_THRESHOLD) {
            return;
        }
        dragging_ = true;
    }
    // Convert the finger's movement into the view's own (possibly scaled) space.
    const AffineTransform toNode = getWorldToNodeTransform();
    // Converting both points cancels the translation. In a view drawn at scale 2, a finger
    // movement of 10 moves the content by 5. Only the step since the previous event counts, so
    // content does not jump when the threshold is crossed.
    Vec2 delta = toNode.apply(touch->getLocation()) - toNode.apply(touch->getPreviousLocation());
    if (direction_ == Direction::VERTICAL) delta.x = 0;
    if (direction_ == Direction::HORIZONTAL) delta.y = 0;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch* /*touch*/) {
    tracking_ = false;
    dragging_ = false;
}

void ScrollView::onTouchCancelled(Touch* /*touch*/) {
    tracking_ = false;
    dragging_ = false;
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!isVisible()) {
        return;
    }
    const AffineTransform world = parentToWorld.concat(getNodeToParentTransform());
    const Size& view = getViewSize();
    // The clip needs this node's transform included, whereas Node::visit is handed the parent's,
    // or the node's own would count twice.
    renderer.pushClipRect(world.applyToRect(Rect(0, 0, view.width, view.height)));
    Node::visit(renderer, parentToWorld, parentOpacity);
    // Pairs with the push above; otherwise nodes drawn later would still be clipped to this view.
    renderer.popClipRect();
}

} // namespace engine
