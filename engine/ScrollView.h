#pragma once

#include "engine/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
};

// A view of viewSize showing part of a larger container, dragged along its direction. The node's
// own content size is the view size; getContentSize/setContentSize on a scroll view mean the
// container's size. Touches outside the visible rectangle are not taken. Drawing is clipped.
class ScrollView : public Node {
public:
    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return Node::getContentSize(); }
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    Node* getContainer() const { return container_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Moves the container at once (kept between the two limits); tells the delegate.
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // A drag counts once the touch has moved this far from where it began.
    static constexpr float DRAG_THRESHOLD = 7.0f;
    bool isDragging() const { return dragging_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;

protected:
    ScrollView() = default;
    bool initWithViewSize(const Size& viewSize, Node* container);
    // The view's rectangle in world coordinates.
    Rect getViewRect() const;
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // Subclasses lay out what the new offset shows.
    virtual void offsetChanged() {}

private:
    bool everyAncestorVisible() const;

    Node* container_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    ScrollViewDelegate* delegate_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;
    bool touchEnabled_ = true;
    bool tracking_ = false;
    bool dragging_ = false;
};

} // namespace engine
