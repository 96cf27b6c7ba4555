#pragma once

#include "engine/Geometry.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"

namespace engine {
class Label;
class Menu;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;

// The lesson's speech bubble: a stretchable bubble with the mascot, the current step's text and the
// Next and OK buttons, which both call the lesson driver back. setTipString holds the table of step
// texts and sizes the bubble for each. Main thread only.
class TutorialTipNode : public engine::Node {
public:
    using Callback = engine::MenuItem::Callback;

    // Seconds before the Next button starts to pulse once shown.
    static constexpr float PULSE_DELAY = 10;

    static TutorialTipNode* createTutorialTipNode(Callback callback);

    using engine::Node::init;
    virtual bool init(Callback callback);

    void setTipString(int step);
    // Shows Next at once (cancelling a delayed show); it pulses delay + 10 s later.
    void showBtn(float delay = 0);
    void hideBtn();
    // Hides Next now and shows it after the delay.
    void showBtnDelay(float delay);
    void playBtnAnimation();
    void layout();

    engine::Scale9Sprite* getBubble() const { return bubble_; }
    engine::Sprite* getMascot() const { return mascot_; }
    engine::Label* getLabel() const { return label_; }
    BaseButton* getNextButton() const { return nextBtn_; }
    BaseButton* getOkButton() const { return okBtn_; }
    const engine::Vec2& getMascotOffset() const { return mascotOffset_; }

private:
    TutorialTipNode() = default;
    void initItems(Callback callback);

    engine::Scale9Sprite* bubble_ = nullptr; // children, in this order
    engine::Sprite* mascot_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::Menu* menu_ = nullptr;
    BaseButton* nextBtn_ = nullptr; // in the menu
    BaseButton* okBtn_ = nullptr;
    engine::Vec2 mascotOffset_{18, -7};
};
