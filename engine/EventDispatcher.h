#pragma once

#include "engine/Geometry.h"
#include "engine/KeyCode.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class EventListener;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;
class Touch;

// Delivers touches and key releases to listeners in scene-graph priority: the node drawn last (the
// front-most: higher z-order, then later sibling, through the whole running scene) is asked first;
// listeners of one node in the order they were added. Listeners of nodes that are not running are
// skipped; those of invisible nodes are asked (their handlers test visibility). The dispatch calls
// take world (design) coordinates: the host converts window pixels, tests inject directly.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher keeps a reference to the listener until it is removed or its node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    size_t getListenerCount() const { return listenerCount_; }

    void dispatchTouchBegan(int id, const Vec2& location);
    void dispatchTouchMoved(int id, const Vec2& location);
    void dispatchTouchEnded(int id, const Vec2& location);
    void dispatchTouchCancelled(int id, const Vec2& location);
    // Every keyboard listener hears the key, in priority order.
    void dispatchKeyReleased(KeyCode key);

private:
    struct ActiveTouch;
    enum class Phase { Moved, Ended, Cancelled };

    template <typename Listener>
    std::vector<Listener*> listenersInPriorityOrder() const;
    void dispatchTouchPhase(int id, const Vec2& location, Phase phase);
    void forgetListener(EventListener* listener);

    // By node, so that a node's removal finds its own listeners without looking at the others';
    // dispatch orders them afresh anyway.
    std::unordered_map<const Node*, std::vector<EventListener*>> listeners_;
    size_t listenerCount_ = 0;
    // Shared so a touch outlives a handler that clears the table mid-dispatch.
    std::map<int, std::shared_ptr<ActiveTouch>> touches_;
    unsigned long long registrations_ = 0;
};

} // namespace engine
