/*
 * Clears notification observers through a node tree by recursion; the null check also covers null
 * child entries.
 */
#include "utils/ObserverUtil.h"

#include "engine/Node.h"
#include "engine/NotificationCenter.h"

void ObserverUtil::unregisterObservers(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    engine::NotificationCenter::getInstance()->removeAllObservers(node);
    for (engine::Node* child : node->getChildren()) {
        unregisterObservers(child);
    }
}
