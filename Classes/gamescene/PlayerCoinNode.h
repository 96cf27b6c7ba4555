#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

// A seat's chip box: a stretched background starting under the coin icon's centre, the icon and
// the amount in K/M/B form. Anchor (0, 0). Main thread only.
class PlayerCoinNode : public engine::Node {
public:
    // big: 1 for the large seat's box; any other value makes the small one.
    static PlayerCoinNode* create(int big);

    virtual bool init(int big);
    void setCoin(int64_t chips);

    engine::Scale9Sprite* getBackground() const { return bg_; }
    engine::Sprite* getIcon() const { return icon_; }
    engine::Label* getLabel() const { return label_; }

private:
    PlayerCoinNode() = default;
    using engine::Node::init;
    bool isBig() const { return big_ == 1; }
    void layout();

    int big_ = 0;
    engine::Scale9Sprite* bg_ = nullptr; // children
    engine::Sprite* icon_ = nullptr;
    engine::Label* label_ = nullptr;
};
