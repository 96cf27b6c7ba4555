/*
 * Composes a round of three pictures into an avatar: a mask cuts the avatar's outline inside a
 * clipping node, and a slightly larger frame is drawn over it. initItems creates and nests them,
 * then layout sizes the node to the frame and centres the parts. The avatar picture can be
 * replaced later through its getter without touching the mask or frame.
 */
#include "common/HeadIconNode.h"

#include "engine/ClippingNode.h"
#include "engine/Scale9Sprite.h"
#include "net/DynamicImage.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace head = TextureConstants::image::en::head;

// The built-in avatar pictures are this wide.
constexpr float kAvatarPictureSize = 112;
// Total for both sides: a size of 100 gives a frame of 106, which stands out by 3 at each edge.
constexpr float kFrameMargin = 6;
constexpr float kMaskAlphaThreshold = 0.4f;

} // namespace

HeadIconNode* HeadIconNode::create(float size) {
    return engine::createWith(new HeadIconNode(), [&](HeadIconNode& node) { return node.initWithSize(size); });
}

bool HeadIconNode::initWithSize(float size) {
    if (!Node::init()) {
        return false;
    }
    initItems(size);
    layout();
    return true;
}

void HeadIconNode::initItems(float size) {
    // Scales the picture to the wanted size; 56 gives a scale of 0.5.
    avatar_ = DynamicImage::createDynamicImage(head::HEAD_99, size / kAvatarPictureSize);
    mask_ = VespraUtil::createScale9Sprite(head::HAND_CLIPPING, size, size, engine::Rect(15, 15, 14, 14));
    clip_ = engine::ClippingNode::create(mask_);
    clip_->setInverted(false);
    // Mask pixels with alpha at or below this value cut the avatar away.
    clip_->setAlphaThreshold(kMaskAlphaThreshold);
    clip_->addChild(mask_);
    clip_->addChild(avatar_);
    addChild(clip_);
    frame_ = VespraUtil::createScale9Sprite(head::HAND_SHADOW, size + kFrameMargin, size + kFrameMargin,
                                            engine::Rect(15, 15, 20, 20));
    addChild(frame_);
}

void HeadIconNode::layout() {
    if (frame_ != nullptr) {
        // Set before centring, which depends on it. The node therefore measures size + 6, not
        // size.
        setContentSize(frame_->getContentSize());
        LayoutUtil::layoutParentCenter(frame_);
    }
    LayoutUtil::layoutParentCenter(clip_);
    if (mask_ != nullptr) {
        LayoutUtil::layoutParentCenter(mask_);
    }
    LayoutUtil::layoutParentCenter(avatar_);
}
