/*
 * Stacks a background picture, a progress bar and a text label in a node as large as the
 * background. init builds and centres the three children, and the setters then change the bar or
 * the text and centre that child again.
 */
#include "common/ProgressBar.h"

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

// An empty sprite stands in when the path gives no picture, so init can go on without it.
engine::Sprite* pictureOrEmpty(engine::Node* owner, const std::string& path) {
    engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(owner, path);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

} // namespace

ProgressBar* ProgressBar::create(const std::string& backgroundImage, const std::string& barImage,
                                 const LabelData& style) {
    return engine::createWith(new ProgressBar(), [&](ProgressBar& bar) {
        return bar.init(backgroundImage, barImage, style);
    });
}

bool ProgressBar::init(const std::string& backgroundImage, const std::string& barImage, const LabelData& style) {
    if (!Node::init()) {
        return false;
    }
    background_ = pictureOrEmpty(this, backgroundImage);
    setContentSize(background_->getContentSize());
    bar_ = engine::ProgressTimer::create(pictureOrEmpty(this, barImage));
    info_ = VespraUtil::createLabel(style, 0);
    // Checked before any setter runs on the bar and before children are added.
    if (bar_ == nullptr || info_ == nullptr) {
        return false;
    }
    bar_->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint at the left edge fixes where growth starts, and the change rate of (1, 0)
    // limits it to the width: 25 percent shows the left quarter at full height.
    bar_->setMidpoint(engine::Vec2(0, 0.5f));
    bar_->setBarChangeRate(engine::Vec2(1, 0));
    bar_->setPercentage(0);
    addChild(background_);
    addChild(bar_);
    addChild(info_);
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(bar_);
    LayoutUtil::layoutParentCenter(info_);
    return true;
}

void ProgressBar::setBarPercent(float percent) {
    bar_->setPercentage(percent);
    LayoutUtil::layoutParentCenter(bar_);
}

// A new text can change the label's width, hence the new centring.
void ProgressBar::setBarInfo(const std::string& text) {
    info_->setString(text);
    LayoutUtil::layoutParentCenter(info_);
}
