#include "hall/PromotionNode.h"

PromotionNode* PromotionNode::create()
{
    return engine::createWith(new PromotionNode(), [](PromotionNode& node) { return node.init(); });
}
