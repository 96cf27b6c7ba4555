/*
 * Draws a scroll indicator as one stretchable picture inside a node of the track's size. init
 * starts it hidden, and each refreshSlider call derives visibility, thumb length and thumb
 * position afresh from its two arguments.
 */
#include "common/SliderNode.h"

#include <algorithm>

#include "engine/Scale9Sprite.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

SliderNode* SliderNode::create(float trackLength, float minThumbLength) {
    return engine::createWith(new SliderNode(), [&](SliderNode& node) {
        return node.init(trackLength, minThumbLength);
    });
}

bool SliderNode::init(float trackLength, float minThumbLength) {
    if (!Node::init()) {
        return false;
    }
    trackLength_ = trackLength;
    minThumbLength_ = minThumbLength;
    thumb_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::SLIDER, THUMB_WIDTH, trackLength,
                                            engine::Rect(2, 6, 4, 28));
    setContentSize(engine::Size(THUMB_WIDTH, trackLength));
    if (thumb_ != nullptr) {
        addChild(thumb_);
        LayoutUtil::layoutParentTop(thumb_, 0, 0);
    }
    setVisible(false);
    return true;
}

void SliderNode::refreshSlider(float visibleRatio, float position) {
    if (visibleRatio >= 1) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (thumb_ == nullptr) {
        return;
    }
    const float length = std::max(minThumbLength_, trackLength_ * visibleRatio);
    thumb_->setPreferredSize(engine::Size(THUMB_WIDTH, length));
    // Positions outside 0 to 1 are held at the ends, so the thumb does not leave the track.
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    thumb_->setPositionY(length / 2 + (trackLength_ - length) * clamped);
}
