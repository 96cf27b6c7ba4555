/*
 * Implements the scene tree: child ownership and order, transforms, cascaded opacity and tint, and
 * the running state that gates actions and scheduled calls. Placement setters only mark the
 * transform dirty, and it is rebuilt when next asked for, while opacity and colour are pushed down
 * the tree as soon as they change. Entering and leaving the running scene travel through onEnter
 * and onExit, which resume and pause the node in the shared scheduler and action manager. Those
 * two know a node by its address, so the destructor has to clear its entries.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr size_t kFirstChildren = 4;

// Exact values at quarter turns, so a node turned by 90 degrees lands on whole pixels.
void rotationCosSin(float degrees, float& cosine, float& sine) {
    // Most nodes never turn, and their transforms are rebuilt at every move.
    if (degrees == 0) {
        cosine = 1, sine = 0;
        return;
    }
    const float turns = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of the angle, so -90 stays -90 here and becomes 270, which meets the
    // exact case below.
    const float normalized = turns < 0 ? turns + 360.0f : turns;
    if (normalized == 0) {
        cosine = 1, sine = 0;
    } else if (normalized == 90) {
        cosine = 0, sine = 1;
    } else if (normalized == 180) {
        cosine = -1, sine = 0;
    } else if (normalized == 270) {
        cosine = 0, sine = -1;
    } else {
        const double radians = degrees * M_PI / 180.0;
        cosine = static_cast<float>(std::cos(radians));
        sine = static_cast<float>(std::sin(radians));
    }
}

Node::DestructionObserver destructionObserver = nullptr;

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}

ActionManager& actionManager() {
    return *Director::getInstance()->getActionManager();
}

} // namespace

Node::Node() = default;

Node* Node::create() {
    return engine::create<Node>();
}

bool Node::init() {
    return true;
}

void Node::setDestructionObserver(DestructionObserver observer) {
    destructionObserver = observer;
}

Node::~Node() {
    // The destructors of derived classes have already run, so the observer gets a bare Node,
    // though with its children still attached.
    if (watched_ && destructionObserver != nullptr) {
        destructionObserver(this);
    }
    for (Node* child : children_) {
        // A child that someone else also references outlives this node, and must not keep a
        // pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    Director* director = Director::getInstance();
    // Entries left behind would refer to a destroyed node; the update callback, for one, captures
    // this.
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
    transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    transformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    transformChanged();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    transformChanged();
}

void Node::setScale(float scale) {
    // Goes through the virtual per-axis setters, so a subclass that overrides those also sees
    // uniform scaling.
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    transformChanged();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    transformChanged();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformChanged();
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

uint8_t Node::cascadedParentOpacity() const {
    // Asking the direct parent is enough, as its displayed opacity already includes that of the
    // ancestors cascading into it.
    return (parent_ != nullptr && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
}

Color3B Node::cascadedParentColor() const {
    return (parent_ != nullptr && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
}

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    updateDisplayedOpacity(cascadedParentOpacity());
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Integer scaling where 255 is neutral: an own opacity of 128 under a parent's 128 gives 16384
    // / 255 = 64, rounded down.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    if (cascadeOpacity_) {
        for (Node* child : children_) {
            child->updateDisplayedOpacity(displayedOpacity_);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) {
        return;
    }
    cascadeOpacity_ = enabled;
    // When cascading ends, the children get the neutral 255 and so fall back to their own opacity.
    const uint8_t passed = enabled ? displayedOpacity_ : 255;
    for (Node* child : children_) {
        child->updateDisplayedOpacity(passed);
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateDisplayedColor(cascadedParentColor());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                              static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                              static_cast<uint8_t>(realColor_.b * parentColor.b / 255));
    if (cascadeColor_) {
        for (Node* child : children_) {
            child->updateDisplayedColor(displayedColor_);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) {
        return;
    }
    cascadeColor_ = enabled;
    // White is the neutral tint, as 255 is for opacity.
    const Color3B passed = enabled ? displayedColor_ : Color3B::WHITE;
    for (Node* child : children_) {
        child->updateDisplayedColor(passed);
    }
}

void Node::addChild(Node* child) {
    // Null is passed on instead of being dereferenced, so that the three-argument overload can log
    // and refuse it.
    addChild(child, child != nullptr ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child != nullptr ? child->tag_ : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that has a parent is refused, not moved: remove it from the old parent first.
    if (child == nullptr || child == this || child->parent_ != nullptr) {
        Log::print("Node::addChild: child is null, this node, or already has a parent");
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, localZOrder);
    // The child takes on the cascaded values before onEnter, so code that runs there sees its
    // final place, opacity and colour.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    if (running_) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    // Nodes mostly hold a few children: one block for them, not a regrowth per child.
    if (children_.capacity() == 0) {
        children_.reserve(kFirstChildren);
    }
    // After every child of the same z-order: equal z-orders keep the order of adding.
    auto position = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->localZOrder_; });
    // The search needs children_ sorted by z-order, which inserting here preserves: a new 0 among
    // 0, 0, 1 goes to index 2.
    children_.insert(position, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // onExit and cleanup run while the child is still linked, so overrides can still reach the
    // parent.
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // Searched only now, because an overridden onExit or cleanup may add or remove siblings, which
    // would invalidate an iterator taken earlier.
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) {
        children_.erase(found);
    }
    child->parent_ = nullptr;
    // Without a parent nothing cascades, so the child returns to its own opacity and tint.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    // Comes last, as it may destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Reads the live list each time round and works from the back, where erasing shifts no other
    // child.
    while (!children_.empty()) {
        detachChild(children_.back(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    // Taken out before its z-order changes, so the list stays sorted for the search in
    // insertChild. The reference moves along with the pointer, and the child neither exits nor
    // enters, so its actions go on undisturbed.
    children_.erase(std::find(children_.begin(), children_.end(), child));
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
    if (parent_ != nullptr) {
        parent_->reorderChild(this, localZOrder);
    } else {
        // Without a parent there is no list to reorder; the value is kept for addChild(child),
        // which reads it.
        localZOrder_ = localZOrder;
    }
}

// Returns a reference to the cached matrix, whose contents change when it is next rebuilt; copy it
// to keep a value across changes to the node.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) {
        return transform_;
    }
    float cosine = 1, sine = 0;
    rotationCosSin(rotation_, cosine, sine);
    const Vec2 anchor = getAnchorPointInPoints();
    // When the anchor is ignored, adding it puts the unscaled bottom-left corner at position_,
    // while scale and rotation still turn around the anchor.
    const Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    AffineTransform t;
    // The signs make positive angles clockwise with y up: at 90 degrees and scale 1, a = 0 and b =
    // -1, so the point (1, 0) turns to (0, -1).
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    // Chosen so that the anchor lands on origin: size 100 x 50, anchor (0.5, 0.5) and position
    // (200, 100) without scale or rotation give tx = 150 and ty = 75.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        // Puts the parent on the left, the same order as in visit. Only the local matrices are
        // cached, so each call climbs to the root.
        t = p->getNodeToParentTransform().concat(t);
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2(), contentSize_));
}

void Node::onEnter() {
    // Set before the children enter: a child added during the loop enters through addChild, and
    // one removed and added back is already running and gets skipped. An override of onEnter has
    // to call this version, or the children do not enter.
    running_ = true;
    resume();
    // A copy: a child's onEnter may add or remove siblings.
    std::vector<Node*> children = children_;
    // All are retained before the first onEnter, since that call may release a sibling whose turn
    // is still to come.
    for (Node* child : children) {
        child->retain();
    }
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
        child->release();
    }
}

void Node::onExit() {
    // Mirrors onEnter: the children exit first, from a retained copy, and this node pauses and
    // stops counting as running after them.
    std::vector<Node*> children = children_;
    for (Node* child : children) {
        child->retain();
    }
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
        child->release();
    }
    pause();
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : children_) {
        child->cleanup();
    }
}

Action* Node::runAction(Action* action) {
    // Added paused when the node is not running; onEnter resumes it later.
    actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda calls the virtual update, so overrides are reached. It holds a bare pointer and
    // does not keep the node alive.
    scheduler().scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float /*dt*/) {}

void Node::schedule(Scheduler::Callback callback, float interval, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, !running_, key);
}

void Node::scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key) {
    scheduler().scheduleOnce(std::move(callback), this, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
    // Affects this node alone; its children go on unless they are paused themselves.
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t /*parentOpacity*/) {
    // Displayed opacity and colour are kept up to date as they change, so nothing cascades here.
    if (!visible_) {
        // Skips the children too, so hiding a node hides its whole subtree.
        return;
    }
    const AffineTransform world = parentToWorld.concat(getNodeToParentTransform());
    // The list is sorted, so negative z-orders come first, and i carries over between the loops:
    // with -1, 0, 2 the first child is drawn, then this node, then the other two.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, world, displayedOpacity_);
    }
    draw(renderer, world);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, world, displayedOpacity_);
    }
}

void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*world*/) {}

} // namespace engine
