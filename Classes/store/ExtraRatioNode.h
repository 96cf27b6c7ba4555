#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The extra-percent badge in the corner of a pack row: a picture for 20, 50, 100 and 200 percent
// (any other value keeps the last one) and the tilted "+p%" text over it.
class ExtraRatioNode : public engine::Node {
public:
    static ExtraRatioNode* create();

    bool init() override;
    // Visible when the percent is above 0.
    void setExtraData(int percent);

    engine::Sprite* getBadge() const { return badge_; }
    engine::Label* getPercentLabel() const { return percent_; }

private:
    ExtraRatioNode() = default;
    void layout();

    engine::Sprite* badge_ = nullptr; // children
    engine::Label* percent_ = nullptr;
};
