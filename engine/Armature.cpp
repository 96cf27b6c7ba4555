/*
 * Joins a node, its ArmatureAnimation and one child sprite: the node's update drives the
 * animation, which calls back showPicture() with the picture for the current time.
 */
#include "engine/Armature.h"

#include "engine/Sprite.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    return createWith(new Armature(), [&](Armature& a) { return a.initWithName(name); });
}

Armature::~Armature() = default;

bool Armature::initWithName(const std::string& name) {
    if (!Node::init()) {
        return false;
    }
    name_ = name;
    animation_ = std::make_unique<ArmatureAnimation>(*this);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    display_ = Sprite::create();
    addChild(display_);
    scheduleUpdate();
    return true;
}

const ArmatureDataManager::Armature* Armature::getArmatureData() const {
    return ArmatureDataManager::getInstance()->getArmatureData(name_);
}

void Armature::update(float dt) { animation_->update(dt); }

void Armature::showPicture(const std::string& picture) {
    // The animation asks on every tick, so an unchanged picture returns before the texture is set
    // again.
    if (picture == shown_) {
        return;
    }
    shown_ = picture;
    if (picture.empty()) {
        display_->setVisible(false);
        return;
    }
    display_->setTexture(picture);
    display_->setVisible(display_->getTexture() != nullptr);
    setContentSize(display_->getContentSize());
    // The node takes the picture's size, so the sprite moves to the new middle: 100 by 60 gives
    // (50, 30).
    display_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

} // namespace engine
