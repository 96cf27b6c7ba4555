/*
 * Lays a ring of light, a background and a given badge picture over one another and pulses the
 * ring's opacity while the node is shown. Creation fails if one of the three pictures can't be
 * made, and the node stays hidden until show().
 */
#include "hall/ShiningNode.h"

#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr float kBadgeRise = 4;

} // namespace

ShiningNode* ShiningNode::create(const std::string& picture)
{
    return engine::createWith(new ShiningNode(), [&picture](ShiningNode& node) { return node.init(picture); });
}

bool ShiningNode::init(const std::string& picture)
{
    if (!Node::init()) {
        return false;
    }
    namespace shining = TextureConstants::image::en::hallscene::shining;
    ResourceManager* resources = ResourceManager::getInstance();
    light_ = resources->createSprite(this, shining::LIGHT);
    background_ = resources->createSprite(this, shining::BG);
    badge_ = resources->createSprite(this, picture);
    if (light_ == nullptr || background_ == nullptr || badge_ == nullptr) {
        return false;
    }
    // The size must be set before the pictures are centred, as they are placed within it.
    setContentSize(light_->getContentSize());
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(light_);
    addChild(background_);
    addChild(badge_);
    LayoutUtil::layoutParentCenter(light_);
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(badge_, 0, kBadgeRise);
    setVisible(false);
    return true;
}

void ShiningNode::show()
{
    light_->stopAllActions();
    // A pulse stopped halfway leaves the ring partly faded, so the opacity is reset before the new
    // one begins.
    light_->setOpacity(255);
    // Half a second out and half a second in make a pulse of one second, which ends at full
    // opacity, where the next one starts.
    light_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(FADE_INTERVAL), engine::FadeIn::create(FADE_INTERVAL))));
    setVisible(true);
}

void ShiningNode::hide()
{
    setVisible(false);
    light_->stopAllActions();
}
