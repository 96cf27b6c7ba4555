#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Touch;

// A scene-graph node. Coordinates are design pixels with the origin bottom-left and y up; the anchor
// point is a fraction of the content size and is where the node's position lies in its parent (unless
// the anchor is ignored for position, in which case the bottom-left corner lies there). Scale and
// rotation (degrees, clockwise) turn around the anchor point. Children are kept in draw order:
// by z-order, equal z-orders in the order they were added.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    // Prefer create(): a node made with new starts with the one reference of its maker.
    Node();
    virtual bool init();
    ~Node() override;

    // Told, once, of the destruction of each node that called watchDestruction, while its address
    // cannot yet be reused: bookkeeping kept by node above the engine drops its entry there.
    using DestructionObserver = void (*)(Node* node);
    static void setDestructionObserver(DestructionObserver observer);
    void watchDestruction() { watched_ = true; }

    // Placement.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    // Unscaled size of the node's own content.
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful when both scales are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // Opacity and tint; the displayed values are the own ones times those of cascading ancestors.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // Children. The parent keeps a reference to each child.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // With cleanup the child's actions and scheduled calls end; without, they pause while it is out
    // of the running scene and go on when it runs again.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // The child goes behind its new equals in z-order, as if added last.
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }

    // Transforms and conversions.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space, after scale and rotation.
    Rect getBoundingBox() const;

    // Running means being part of the running scene.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Ends this node's and its descendants' actions and scheduled calls.
    virtual void cleanup();

    // Actions; those of a node that is not running wait until it runs.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Scheduling; the calls of a node that is not running wait until it runs or is resumed.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(Scheduler::Callback callback, float interval, const std::string& key);
    void scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's actions and scheduled calls, whether it runs or not.
    void pause();
    void resume();

    // Drawing: invisible nodes draw nothing; children with z < 0 first, then this node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity);
    virtual void draw(Renderer& renderer, const AffineTransform& world);

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void transformChanged() { transformDirty_ = true; }
    uint8_t cascadedParentOpacity() const;
    Color3B cascadedParentColor() const;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;
    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeColor_ = false;
    int tag_ = INVALID_TAG;
    int localZOrder_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool running_ = false;
    bool watched_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

} // namespace engine
