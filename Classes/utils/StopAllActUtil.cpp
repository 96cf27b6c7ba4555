/*
 * Walks the node tree depth-first by recursion; one null test covers both the first node and its
 * descendants.
 */
#include "utils/StopAllActUtil.h"

#include "engine/Node.h"

void StopAllActUtil::stopAllAct(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    const auto& children = node->getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        stopAllAct(children[i]);
    }
}
