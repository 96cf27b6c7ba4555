/*
 * Counts down seconds in a label over a background picture. startCountDown stores the time and
 * asks for a per-frame update, which lowers it, rewrites the label and stops the schedule at zero.
 * Nothing is reported when the time runs out.
 */
#include "gamescene/AutoReadyCountdownNode.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

AutoReadyCountdownNode* AutoReadyCountdownNode::create() {
    return engine::createWith(new AutoReadyCountdownNode(), [](AutoReadyCountdownNode& node) { return node.init(); });
}

bool AutoReadyCountdownNode::init() {
    if (!Node::init()) {
        return false;
    }
    bg_ = ResourceManager::getInstance()->createSprite(this, TextureConstants::image::en::gamescene::READY_COUNTDOWN_BG);
    label_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 30, 0x7BF1FF));
    if (bg_ == nullptr || label_ == nullptr) {
        return false;
    }
    addChild(bg_);
    addChild(label_);
    layout();
    return true;
}

void AutoReadyCountdownNode::layout() {
    setContentSize(bg_->getContentSize());
    LayoutUtil::layoutParentCenter(bg_);
    LayoutUtil::layoutParentCenter(label_, 0, 2);
}

void AutoReadyCountdownNode::startCountDown(float seconds) {
    leftTime_ = seconds;
    scheduleUpdate();
}

void AutoReadyCountdownNode::stopCountdown() {
    leftTime_ = 0;
    unscheduleUpdate();
}

void AutoReadyCountdownNode::update(float dt) {
    leftTime_ -= dt;
    if (leftTime_ <= 0) {
        leftTime_ = 0;
        unscheduleUpdate();
    }
    // Adds 1 and cuts to whole seconds: 4.2 left shows 5, and 0 shows 1, so the last text is 1,
    // not 0.
    label_->setString(std::to_string(int(leftTime_ + 1)));
    // The new text can differ in width, as from 10 to 9, so it is centred again.
    layout();
}
