#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

class BaseButton;
class LabelData;

// A left-or-right selector over one picture whose halves are invisible buttons. Only the option not
// chosen can be tapped; the chosen one shows its selected label, the other its dimmed normal label,
// and the picture is mirrored while the right option is chosen.
class SelectedButton : public engine::Node {
public:
    using Callback = std::function<void()>;

    static SelectedButton* create(const std::string& background, const LabelData& leftNormal,
                                  const LabelData& leftSelected, const LabelData& rightNormal,
                                  const LabelData& rightSelected, Callback onLeft, Callback onRight,
                                  float dimOpacity);

    // No callback.
    void setSelectLeft(bool left);
    bool isSelectLeft() const { return selectLeft_; }
    void setEnable(bool enabled);

    engine::Sprite* getBackground() const { return background_; }
    BaseButton* getLeftButton() const { return leftButton_; }
    BaseButton* getRightButton() const { return rightButton_; }
    engine::Label* getLeftNormalLabel() const { return leftNormalLabel_; }
    engine::Label* getLeftSelectedLabel() const { return leftSelectedLabel_; }
    engine::Label* getRightNormalLabel() const { return rightNormalLabel_; }
    engine::Label* getRightSelectedLabel() const { return rightSelectedLabel_; }

protected:
    SelectedButton() = default;
    bool init(const std::string& background, const LabelData& leftNormal, const LabelData& leftSelected,
              const LabelData& rightNormal, const LabelData& rightSelected, Callback onLeft, Callback onRight,
              float dimOpacity);
    using engine::Node::init;
    void layout();

private:
    Callback onLeft_;
    Callback onRight_;
    engine::Sprite* background_ = nullptr; // children, in drawing order
    engine::Label* leftNormalLabel_ = nullptr;
    engine::Label* leftSelectedLabel_ = nullptr;
    engine::Label* rightNormalLabel_ = nullptr;
    engine::Label* rightSelectedLabel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    BaseButton* leftButton_ = nullptr;     // in menu_
    BaseButton* rightButton_ = nullptr;
    bool selectLeft_ = true;
};
