/*
 * Shows a picture that bounces in an endless loop while the node itself stays where its owner put
 * it. init fails without the sprite, so the other methods use it unchecked.
 */
#include "tutorial/ArrowNode.h"

#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"

ArrowNode* ArrowNode::create()
{
    return engine::createWith(new ArrowNode(), [](ArrowNode& node) { return node.init(); });
}

bool ArrowNode::init()
{
    if (!Node::init()) {
        return false;
    }
    initItem();
    if (sprite_ == nullptr) {
        return false;
    }
    layout();
    return true;
}

void ArrowNode::initItem()
{
    sprite_ = ResourceManager::getInstance()->createSprite(this, TextureConstants::image::en::hallscene::tutorial::ARROW);
    if (sprite_ != nullptr) {
        addChild(sprite_);
    }
}

void ArrowNode::layout()
{
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(sprite_->getContentSize());
    LayoutUtil::layoutParentCenter(sprite_);
}

void ArrowNode::show()
{
    showAnimation();
    setVisible(true);
}

void ArrowNode::showAnimation()
{
    // Without the stop and the recentring, a second call would add another bounce or start from
    // wherever the last one broke off. The two moves, 20 down and 20 up in 0.3 seconds each,
    // cancel out, so the picture does not drift.
    sprite_->stopAllActions();
    LayoutUtil::layoutParentCenter(sprite_);
    sprite_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(BOUNCE_TIME, engine::Vec2(0, -BOUNCE_DISTANCE)),
                                 engine::MoveBy::create(BOUNCE_TIME, engine::Vec2(0, BOUNCE_DISTANCE)))));
}

void ArrowNode::hide()
{
    sprite_->stopAllActions();
    setVisible(false);
}
