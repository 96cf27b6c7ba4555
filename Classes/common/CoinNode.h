/*
 * Declares a node whose width follows its text: create fixes the icon, style and spacing, and
 * setString changes the amount later and lays the row out again.
 */
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class LabelData;

// A coin icon with an amount label beside it; anchor (0, 0).
class CoinNode : public engine::Node {
public:
    static CoinNode* create(const std::string& iconImage, const LabelData& style, float gap, float labelOffsetY,
                            float iconScale);
    virtual bool init(const std::string& iconImage, const LabelData& style, float gap, float labelOffsetY,
                      float iconScale);

    void setString(const std::string& text);
    engine::Sprite* getIcon() const { return icon_; }
    // Text set directly on this label does not update the node's size; setString does both.
    engine::Label* getLabel() const { return label_; }

protected:
    CoinNode() = default;
    using engine::Node::init;
    void layout();

private:
    engine::Sprite* icon_ = nullptr; // child
    engine::Label* label_ = nullptr; // child
    // Kept from init because layout needs these three values again at each text change.
    float gap_ = 0;
    float labelOffsetY_ = 0;
    float iconScale_ = 1;
};
