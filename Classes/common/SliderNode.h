#pragma once

#include "engine/Node.h"

namespace engine {
class Scale9Sprite;
}

// A vertical scroll-position indicator: the thumb's length shows the visible part of a list and its
// place the scrolled fraction (0 bottom, 1 top). Hidden while the whole list is visible.
class SliderNode : public engine::Node {
public:
    static constexpr float THUMB_WIDTH = 8;

    static SliderNode* create(float trackLength, float minThumbLength);

    void refreshSlider(float visibleRatio, float position);
    engine::Scale9Sprite* getThumb() const { return thumb_; }

protected:
    SliderNode() = default;
    bool init(float trackLength, float minThumbLength);
    using engine::Node::init;

private:
    float trackLength_ = 0;
    float minThumbLength_ = 0;
    engine::Scale9Sprite* thumb_ = nullptr; // child
};
