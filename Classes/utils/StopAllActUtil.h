#pragma once

namespace engine {
class Node;
}

class StopAllActUtil {
public:
    // Stops the running actions of the node and of every descendant, the node before its children;
    // scheduled per-frame calls go on. Nothing for no node.
    static void stopAllAct(engine::Node* node);
};
