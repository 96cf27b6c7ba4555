#pragma once

#include "engine/Node.h"

namespace engine {
class ClippingNode;
class Scale9Sprite;
} // namespace engine

class DynamicImage;

// An avatar of size x size design pixels clipped to the mask picture, under a frame 6 pixels larger.
class HeadIconNode : public engine::Node {
public:
    static HeadIconNode* create(float size);

    // Callers fill it with VespraUtil::showHeadIcon.
    DynamicImage* getHeadIconPoint() const { return avatar_; }
    engine::ClippingNode* getClip() const { return clip_; }

protected:
    HeadIconNode() = default;
    bool initWithSize(float size);
    void initItems(float size);
    void layout();

private:
    engine::ClippingNode* clip_ = nullptr;  // child
    engine::Scale9Sprite* frame_ = nullptr; // child, above the clip
    DynamicImage* avatar_ = nullptr;        // child of the clip
    engine::Scale9Sprite* mask_ = nullptr;  // the clip's stencil and first child
};
