#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {
class Menu;
class Ref;
class Sprite;
} // namespace engine

class BaseButton;

// The "PINEAPPLE" tab of the rules dialog: a heading and two pages of rules turned with the left and
// right arrows. It keeps the page shown while the dialog is closed.
class PineappleNode : public engine::Node {
public:
    static constexpr int PAGE_COUNT = 2;

    static PineappleNode* create();

    bool init() override;

    void leftCallback(engine::Ref* sender);
    void rightCallback(engine::Ref* sender);
    void showNode(int index);

    int getShownIndex() const { return index_; }
    BaseButton* getLeftButton() const { return leftBtn_; }
    BaseButton* getRightButton() const { return rightBtn_; }
    const std::vector<engine::Node*>& getPages() const { return pages_; }

private:
    PineappleNode() = default;
    void layout();

    engine::Sprite* heading_ = nullptr; // children
    std::vector<engine::Node*> pages_;
    BaseButton* leftBtn_ = nullptr; // in the menu
    BaseButton* rightBtn_ = nullptr;
    engine::Menu* menu_ = nullptr;
    int index_ = 0;
};
