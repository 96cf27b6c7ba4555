#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
class Menu;
class Ref;
} // namespace engine
class BaseButton;
class HeadIconNode;
class SelectImgButton;

// One gift target on the gift panel: a check box, the seated player's avatar and name. A tap on the
// avatar or the name flips the box too. It counts only while shown and ticked.
class SendGiftPlayerNode : public engine::Node {
public:
    static SendGiftPlayerNode* create();
    bool init() override;

    // Fills the node from the seated player with that id (ticked), or empties and hides it.
    void setInfo(int playerId);
    bool isSelected() const;
    virtual int getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int playerId) { playerId_ = playerId; }

    void selectCallback();
    void unSelectCallback();
    void addTouchCallback(engine::Ref* sender);

    SelectImgButton* getCheckBox() const { return checkBox_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    BaseButton* getTouchBtn() const { return touchBtn_; }

protected:
    SendGiftPlayerNode() = default;

private:
    void layout();

    int playerId_ = -1;
    SelectImgButton* checkBox_ = nullptr; // children
    HeadIconNode* headIcon_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    BaseButton* touchBtn_ = nullptr; // in menu_
};
