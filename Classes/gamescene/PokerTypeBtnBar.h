#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Label;
class Menu;
class Ref;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;

// The bar of ten hand-type buttons along the bottom of the Fantasyland arrangement screen, one per
// hand category; a tap reports its category. A hidden button uncovers the grey name drawn under it.
// Main thread only.
class PokerTypeBtnBar : public engine::Node {
public:
    static constexpr int TYPE_COUNT = 10;

    static PokerTypeBtnBar* create();

    bool init() override;
    void setTypeBtnCallback(std::function<void(int)> callback) { typeCallback_ = std::move(callback); }
    void onTypeCallback(engine::Ref* sender);
    // Button i (and its name) is shown exactly when flag i is true; missing flags hide.
    void setBtnEnable(const std::vector<bool>& flags);
    // Enables only the button of that category; any other value disables all ten.
    void setBtnEnable(int type);
    // The top centre of that button, in the bar's coordinates.
    engine::Vec2 getBtnPos(int type) const;

    const std::vector<BaseButton*>& getButtons() const { return buttons_; }
    const std::vector<engine::Sprite*>& getUpperLines() const { return upperLines_; }
    const std::vector<engine::Sprite*>& getLowerLines() const { return lowerLines_; }
    const std::vector<engine::Label*>& getBtnLabels() const { return btnLabels_; }
    const std::vector<engine::Label*>& getGreyLabels() const { return greyLabels_; }

private:
    PokerTypeBtnBar() = default;
    bool initItems();
    void layout();
    float cellWidth() const;

    std::function<void(int)> typeCallback_;
    engine::Scale9Sprite* background_ = nullptr; // children, and the menu's
    std::vector<BaseButton*> buttons_;
    engine::Menu* menu_ = nullptr;
    std::vector<engine::Sprite*> upperLines_;
    std::vector<engine::Sprite*> lowerLines_;
    std::vector<engine::Label*> btnLabels_;
    std::vector<engine::Label*> greyLabels_;
    float width_ = 0;
};
