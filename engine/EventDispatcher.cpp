/*
 * Routes touches and key releases to listeners registered on nodes. Each dispatch collects the
 * active listeners of the wanted type, sorts them by the draw order of the running scene and calls
 * them from front to back. Listeners that accept the beginning of a touch are stored under its id,
 * and later phases go to them alone, until an end or a cancel drops the entry. Handlers may add or
 * remove listeners during a dispatch, so the lists are retained copies and each listener is
 * checked again before its call.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

using DrawOrder = std::unordered_map<const Node*, size_t>;

// Numbers the nodes in the order they are drawn.
void numberInDrawOrder(const Node* node, DrawOrder& order) {
    const auto& children = node->getChildren();
    size_t i = 0;
    // Children with a negative z-order are drawn behind their parent, so they get lower numbers:
    // children at -1 and 2 give child 0, parent 1, child 2. Stopping at the first non-negative one
    // relies on the children being sorted by z-order.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order);
    }
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order);
    }
}

bool isActive(const EventListener* listener) {
    return listener->isEnabled() && listener->getNode() != nullptr && listener->getNode()->isRunning();
}

// Keeps the listeners of one dispatch alive while handlers add and remove listeners.
template <typename Listener>
class RetainedList {
public:
    explicit RetainedList(std::vector<Listener*> listeners) : listeners_(std::move(listeners)) {
        for (Listener* listener : listeners_) {
            listener->retain();
        }
    }
    ~RetainedList() {
        for (Listener* listener : listeners_) {
            listener->release();
        }
    }
    // A copy would release the same references a second time.
    RetainedList(const RetainedList&) = delete;
    RetainedList& operator=(const RetainedList&) = delete;
    const std::vector<Listener*>& get() const { return listeners_; }

private:
    std::vector<Listener*> listeners_;
};

} // namespace

// One touch in progress together with the listeners that accepted it. Its destructor returns the
// references of the takers still listed; forgetListener returns those it takes out earlier.
struct EventDispatcher::ActiveTouch {
    ActiveTouch(int id, const Vec2& location) : touch(id, location) {}
    ~ActiveTouch() {
        for (EventListenerTouchOneByOne* listener : takers) {
            listener->release();
        }
    }
    ActiveTouch(const ActiveTouch&) = delete;
    ActiveTouch& operator=(const ActiveTouch&) = delete;

    Touch touch;
    std::vector<EventListenerTouchOneByOne*> takers; // each retained
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener belongs to one node at a time; adding it again is ignored until it has been
    // removed.
    if (listener == nullptr || node == nullptr || listener->registered_) {
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->registrationOrder_ = ++registrations_;
    listeners_[node].push_back(listener);
    ++listenerCount_;
}

// Callers take the listener out of listeners_ first. Clearing registered_ makes a dispatch already
// under way skip it. References held by active touches are returned next and the registration's
// own last, since that one may destroy the listener.
void EventDispatcher::forgetListener(EventListener* listener) {
    listener->registered_ = false;
    listener->node_ = nullptr;
    for (auto& entry : touches_) {
        auto& takers = entry.second->takers;
        auto found = std::find(takers.begin(), takers.end(), listener);
        if (found != takers.end()) {
            takers.erase(found);
            listener->release();
        }
    }
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr || !listener->registered_) {
        return;
    }
    auto entry = listeners_.find(listener->node_);
    if (entry == listeners_.end()) {
        return;
    }
    std::vector<EventListener*>& ofNode = entry->second;
    auto found = std::find(ofNode.begin(), ofNode.end(), listener);
    if (found == ofNode.end()) {
        return;
    }
    ofNode.erase(found);
    // Empty lists are not kept, so the table holds just nodes that have listeners.
    if (ofNode.empty()) {
        listeners_.erase(entry);
    }
    --listenerCount_;
    forgetListener(listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    auto entry = listeners_.find(node);
    if (entry == listeners_.end()) {
        return;
    }
    // The list leaves the table and the count is corrected before any listener is released, so
    // whatever a release sets off finds the table consistent.
    const std::vector<EventListener*> removed = std::move(entry->second);
    listeners_.erase(entry);
    listenerCount_ -= removed.size();
    for (EventListener* listener : removed) {
        forgetListener(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::unordered_map<const Node*, std::vector<EventListener*>> removed;
    removed.swap(listeners_);
    listenerCount_ = 0;
    for (auto& entry : removed) {
        for (EventListener* listener : entry.second) {
            forgetListener(listener);
        }
    }
    // A dispatch under way holds its own shared pointer to its touch, which therefore survives
    // this.
    touches_.clear();
}

template <typename Listener>
std::vector<Listener*> EventDispatcher::listenersInPriorityOrder() const {
    std::vector<Listener*> found;
    for (const auto& entry : listeners_) {
        for (EventListener* listener : entry.second) {
            if (auto* typed = dynamic_cast<Listener*>(listener); typed != nullptr && isActive(typed)) {
                found.push_back(typed);
            }
        }
    }
    if (found.empty()) {
        return found;
    }
    DrawOrder order;
    if (const Scene* scene = Director::getInstance()->getRunningScene()) {
        numberInDrawOrder(scene, order);
    }
    auto rank = [&order](const EventListener* l) {
        auto at = order.find(l->getNode());
        // Nodes outside the running scene get rank 0 and are asked last; the + 1 keeps them apart
        // from the first node drawn.
        return at == order.end() ? size_t{0} : at->second + 1;
    };
    std::stable_sort(found.begin(), found.end(), [&rank](const EventListener* a, const EventListener* b) {
        const size_t ra = rank(a), rb = rank(b);
        // A higher rank means drawn later, hence asked earlier. The table has no defined order, so
        // equal ranks are settled by registration number.
        return ra != rb ? ra > rb : a->registrationOrder_ < b->registrationOrder_;
    });
    return found;
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location) {
    // A second beginning with an id still in use first cancels the old touch at its last known
    // position, so its takers are not left waiting for an end.
    if (auto found = touches_.find(id); found != touches_.end()) {
        dispatchTouchCancelled(id, found->second->touch.getLocation());
    }
    auto active = std::make_shared<ActiveTouch>(id, location);
    RetainedList<EventListenerTouchOneByOne> asked(listenersInPriorityOrder<EventListenerTouchOneByOne>());
    for (EventListenerTouchOneByOne* listener : asked.get()) {
        // An earlier handler in this loop may have removed or disabled this listener or stopped
        // its node.
        if (!listener->registered_ || !isActive(listener) || !listener->onTouchBegan) {
            continue;
        }
        if (!listener->onTouchBegan(&active->touch)) {
            continue;
        }
        listener->retain();
        active->takers.push_back(listener);
        // Listeners further back are not asked once an accepting listener swallows the touch; one
        // that declined cannot block them.
        if (listener->isSwallowTouches()) {
            break;
        }
    }
    // A touch nobody accepted is not stored, so its later phases find no entry and are ignored.
    if (!active->takers.empty()) {
        touches_[id] = std::move(active);
    }
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& location) {
    dispatchTouchPhase(id, location, Phase::Moved);
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& location) {
    dispatchTouchPhase(id, location, Phase::Ended);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location) {
    dispatchTouchPhase(id, location, Phase::Cancelled);
}

void EventDispatcher::dispatchTouchPhase(int id, const Vec2& location, Phase phase) {
    auto found = touches_.find(id);
    if (found == touches_.end()) {
        return;
    }
    // Every phase hands the handlers the same Touch object as the beginning did.
    std::shared_ptr<ActiveTouch> active = found->second;
    if (phase != Phase::Moved) {
        // The touch is over: a touch a handler starts with this id begins afresh.
        touches_.erase(found);
    }
    active->touch.moveTo(location);
    // Works on a copy, because a handler that removes a listener also erases it from the active
    // touch's takers.
    RetainedList<EventListenerTouchOneByOne> takers(active->takers);
    for (EventListenerTouchOneByOne* listener : takers.get()) {
        if (!listener->registered_ || !isActive(listener)) {
            continue;
        }
        const auto& handler = phase == Phase::Moved   ? listener->onTouchMoved
                              : phase == Phase::Ended ? listener->onTouchEnded
                                                      : listener->onTouchCancelled;
        if (handler) {
            handler(&active->touch);
        }
    }
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    RetainedList<EventListenerKeyboard> asked(listenersInPriorityOrder<EventListenerKeyboard>());
    for (EventListenerKeyboard* listener : asked.get()) {
        // The same check as for touches: a handler for this key may have removed a listener
        // further down the list.
        if (listener->registered_ && isActive(listener) && listener->onKeyReleased) {
            listener->onKeyReleased(key);
        }
    }
}

} // namespace engine
