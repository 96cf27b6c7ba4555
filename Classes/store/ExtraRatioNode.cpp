/*
 * Shows an extra percentage as a tilted label on a badge picture. setExtraData writes the label
 * for whatever percent it gets, changes the badge only where badgeFor has a picture, and shows the
 * node only for a percent above 0.
 */
#include "store/ExtraRatioNode.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr uint8_t kLabelOpacity = 216;
constexpr float kLabelRotation = -30;
const engine::Vec2 kLabelPosition(41, 46);

const char* badgeFor(int percent)
{
    using namespace TextureConstants::image::en::store;
    switch (percent) {
    case 20:
        return EXTRA_20;
    case 50:
        return EXTRA_50;
    case 100:
        return EXTRA_100;
    case 200:
        return EXTRA_200;
    default:
        // The caller takes null as "keep the present badge", so 30 reads "+30%" on the picture
        // shown before, which at the start is the one for 20.
        return nullptr;
    }
}

} // namespace

ExtraRatioNode* ExtraRatioNode::create()
{
    return engine::createWith(new ExtraRatioNode(), [](ExtraRatioNode& node) { return node.init(); });
}

bool ExtraRatioNode::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    badge_ = ResourceManager::getInstance()->createSprite(this, TextureConstants::image::en::store::EXTRA_20);
    percent_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 20, 0xFFFFFF));
    if (badge_ == nullptr || percent_ == nullptr) {
        return false;
    }
    percent_->setOpacity(kLabelOpacity);
    percent_->setRotation(kLabelRotation);
    percent_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(badge_);
    addChild(percent_);
    layout();
    setVisible(false);
    return true;
}

void ExtraRatioNode::setExtraData(int percent)
{
    percent_->setString("+" + std::to_string(percent) + "%");
    if (const char* picture = badgeFor(percent)) {
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, picture)) {
            badge_->setSpriteFrame(frame);
        }
    }
    // A new frame can change the badge's size, which layout copies to the node, so this has to
    // follow the frame change.
    layout();
    setVisible(percent > 0);
}

void ExtraRatioNode::layout()
{
    setContentSize(badge_->getContentSize());
    LayoutUtil::layoutParentCenter(badge_);
    // The label's place is fixed in the node's coordinates and does not move with the badge's
    // size.
    percent_->setPosition(kLabelPosition);
}
