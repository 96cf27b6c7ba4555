#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Menu;
class Ref;
} // namespace engine

class BaseButton;

// The seven buttons along the top of the table screen: back, hand details, card types, gift, chat,
// settings and store. Each button's tag is the id of the table dialog it opens or closes.
// Main thread only.
class MainGameBtnNode : public engine::Node {
public:
    static MainGameBtnNode* create();
    static std::string getBtnUpStr(int style);

    bool init() override;
    void openDialog(engine::Ref* sender);
    void setChatEnable(bool enabled);
    void setSendGiftEnable(bool enabled);

    engine::Menu* getMenu() const { return menu_; }
    // In creation order: back, detail, card types, gift, chat, settings, store.
    const std::vector<BaseButton*>& getButtons() const { return buttons_; }

private:
    MainGameBtnNode() = default;
    void layout();

    engine::Menu* menu_ = nullptr; // child, holding the buttons
    std::vector<BaseButton*> buttons_;
};
