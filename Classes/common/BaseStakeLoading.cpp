/*
 * Plays a picture loop by showing one of several stacked frames at a time. init builds all sprites
 * up front and centres them on the stake picture, whose size becomes the node's size. startLoading
 * then runs an endless delay-and-call action that moves frameIndex_ on, and stopLoading hides the
 * node and ends the action.
 */
#include "common/BaseStakeLoading.h"

#include <string>

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"

namespace {

namespace stake = TextureConstants::image::en::hallscene::stake;

// A picture that cannot be made becomes an empty sprite, so the pointers stay usable and frames_
// keeps FRAME_COUNT entries, which showLoading indexes without a check.
engine::Sprite* pictureOrEmpty(engine::Node* owner, const std::string& path) {
    engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(owner, path);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

// "image/en/hallscene/stake/loading_0n.png", from the stem of the first frame's constant.
std::string framePath(int n) {
    // Cutting "1.png" leaves the stem ending in "loading_0", so n = 3 gives "loading_03.png". The
    // zero stays in the stem, so this naming suits n from 1 to 9.
    const std::string first = stake::LOADING_01;
    return first.substr(0, first.size() - std::string("1.png").size()) + std::to_string(n) + ".png";
}

} // namespace

BaseStakeLoading* BaseStakeLoading::create() {
    return engine::createWith(new BaseStakeLoading(), [](BaseStakeLoading& node) { return node.init(); });
}

bool BaseStakeLoading::init() {
    if (!Node::init()) {
        return false;
    }
    setVisible(false);
    stake_ = pictureOrEmpty(this, stake::STAKE_01);
    heart_ = pictureOrEmpty(this, stake::LOADING_HEART);
    setContentSize(stake_->getContentSize());
    for (int n = 1; n <= FRAME_COUNT; ++n) {
        engine::Sprite* frame = pictureOrEmpty(this, framePath(n));
        frame->setVisible(false);
        frames_.push_back(frame);
    }
    addChild(stake_);
    addChild(heart_);
    for (engine::Sprite* frame : frames_) {
        addChild(frame);
    }
    for (engine::Node* child : getChildren()) {
        LayoutUtil::layoutParentCenter(child);
    }
    return true;
}

void BaseStakeLoading::startLoading() {
    // Without this a second start would leave two loops running, both moving frameIndex_ on.
    stopAllActions();
    setVisible(true);
    frameIndex_ = 0;
    showLoading(frameIndex_);
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(FRAME_SECONDS), engine::CallFunc::create([this] { changeLoading(); }))));
}

void BaseStakeLoading::changeLoading() {
    // Wraps from the last frame to the first: 4 goes to 5, then 5 goes to 0.
    frameIndex_ = (frameIndex_ + 1) % FRAME_COUNT;
    showLoading(frameIndex_);
}

void BaseStakeLoading::showLoading(int index) {
    for (int i = 0; i < FRAME_COUNT; ++i) {
        frames_[static_cast<size_t>(i)]->setVisible(i == index);
    }
}

void BaseStakeLoading::stopLoading() {
    setVisible(false);
    stopAllActions();
}
