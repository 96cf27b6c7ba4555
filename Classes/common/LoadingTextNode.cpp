/*
 * Combines a LoadingNode with a text below it and holds back touches in its area while shown. init
 * builds both, settles the layer's size and registers a swallowing touch listener. startLoading
 * and stopLoading drive the inner spinner together with the layer's own visibility, on which the
 * touch blocking depends.
 */
#include "common/LoadingTextNode.h"

#include "common/LoadingNode.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kLabelOffsetX = 10;

} // namespace

LoadingTextNode* LoadingTextNode::create(const std::string& spinnerImage, const std::string& centreImage,
                                         const LabelData& style, float scale, const engine::Size& size) {
    return engine::createWith(new LoadingTextNode(), [&](LoadingTextNode& node) {
        return node.init(spinnerImage, centreImage, style, scale, size);
    });
}

bool LoadingTextNode::init(const std::string& spinnerImage, const std::string& centreImage, const LabelData& style,
                           float scale, const engine::Size& size) {
    if (!Layer::init()) {
        return false;
    }
    loading_ = LoadingNode::create(spinnerImage, centreImage);
    label_ = VespraUtil::createLabel(style, 0);
    // Either part missing makes init fail, since the methods below use them without checks.
    if (loading_ == nullptr || label_ == nullptr) {
        return false;
    }
    loading_->setScale(scale);
    label_->setScale(scale);
    addChild(loading_);
    addChild(label_);
    // A zero in either dimension selects the spinner's own size, so 300 x 0 counts as no size
    // given. The scale is not included in that size.
    setContentSize(size.width == 0 || size.height == 0 ? loading_->getContentSize() : size);
    LayoutUtil::layoutParentCenter(loading_);
    // Needs the spinner in its final place, because the label is positioned against it.
    LayoutUtil::layoutBottom(label_, loading_, kLabelOffsetX, 0);
    setIgnoreAnchorPointForPosition(false);
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Puts the inner spinner into its stopped state too, so nothing turns before startLoading.
    stopLoading();
    setVisible(false);
    return true;
}

void LoadingTextNode::startLoading() {
    loading_->startLoading();
    setVisible(true);
}

void LoadingTextNode::stopLoading() {
    setVisible(false);
    loading_->stopLoading();
}

bool LoadingTextNode::onTouchBegan(engine::Touch* touch) {
    // A refused touch is not swallowed, so a hidden layer leaves input to whatever lies beneath.
    if (!VespraUtil::IsShow(this)) {
        return false;
    }
    // getBoundingBox is in the parent's space, so the touch is brought there; without a parent the
    // location is used as it is.
    const engine::Vec2 location =
        getParent() != nullptr ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return getBoundingBox().containsPoint(location);
}
