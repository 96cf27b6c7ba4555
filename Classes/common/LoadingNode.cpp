/*
 * Runs an endless rotation on a spinner picture, with an optional still picture beneath it. init
 * builds the children and leaves the node hidden; startLoading and stopLoading then pair the
 * node's visibility with the spinner's action and may be called repeatedly.
 */
#include "common/LoadingNode.h"

#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "utils/LayoutUtil.h"

namespace {

// Keeps the spinner above the centre picture, which is added later but at the default order 0.
constexpr int kSpinnerZ = 1;

} // namespace

LoadingNode* LoadingNode::create(const std::string& spinnerImage, const std::string& centreImage) {
    return engine::createWith(new LoadingNode(), [&](LoadingNode& node) {
        return node.init(spinnerImage, centreImage);
    });
}

bool LoadingNode::init(const std::string& spinnerImage, const std::string& centreImage) {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    spinner_ = ResourceManager::getInstance()->createSprite(this, spinnerImage);
    // The empty sprite keeps spinner_ usable for the start and stop calls. A centre picture that
    // cannot be made is just left out.
    if (spinner_ == nullptr) {
        spinner_ = engine::Sprite::create();
    }
    spinner_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(spinner_->getContentSize());
    addChild(spinner_, kSpinnerZ);
    LayoutUtil::layoutParentCenter(spinner_);
    if (!centreImage.empty()) {
        if (engine::Sprite* centre = ResourceManager::getInstance()->createSprite(this, centreImage)) {
            addChild(centre);
            LayoutUtil::layoutParentCenter(centre);
        }
    }
    setVisible(false);
    return true;
}

void LoadingNode::startLoading() {
    // Ends a turn already running; two rotations at once would add up and spin the picture at
    // double speed.
    spinner_->stopAllActions();
    spinner_->setRotation(0);
    spinner_->runAction(engine::RepeatForever::create(engine::RotateBy::create(TURN_SECONDS, 360)));
    setVisible(true);
}

void LoadingNode::stopLoading() {
    setVisible(false);
    spinner_->stopAllActions();
}
