#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

// A listener bound to a node: it is asked at the node's place in the scene graph and is paused
// while the node is not running.
class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }
    bool isRegistered() const { return registered_; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;

    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    unsigned long long registrationOrder_ = 0;
};

} // namespace engine
