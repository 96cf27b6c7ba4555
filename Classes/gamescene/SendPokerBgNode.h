#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Scale9Sprite;
}

// The tray under a seat's face-down dealt cards; it also gives the points where those cards lie.
// Main thread only.
class SendPokerBgNode : public engine::Node {
public:
    // small: nonzero for an opponent's tray.
    static SendPokerBgNode* create(int small);
    static std::string getBgStr(int small, int style);

    using engine::Node::init;
    virtual bool init(int small);
    // The tray picture of a desk style; the tray keeps its size.
    void setBgStype(int style);
    void setPokerNum(int count);
    int getPokerNum() const { return pokerNum_; }
    // Where card i lies, in the tray's parent.
    engine::Vec2 getPoint(int i) const;

    engine::Scale9Sprite* getTray() const { return tray_; }

private:
    SendPokerBgNode() = default;
    void setTraySize(const engine::Size& size);

    engine::Scale9Sprite* tray_ = nullptr; // child
    int small_ = 0;
    int pokerNum_ = 3;
};
