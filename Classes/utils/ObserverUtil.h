#pragma once

namespace engine {
class Node;
}

class ObserverUtil {
public:
    // Drops every notification observer of the node and of each descendant, parent before children.
    // Nothing for no node.
    static void unregisterObservers(engine::Node* node);
};
