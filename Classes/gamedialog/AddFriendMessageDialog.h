#pragma once

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Ref;
class Scale9Sprite;
class Sprite;
} // namespace engine
class BaseButton;

// Table dialog 11: a seated player asks to be friends. The other table dialogs never close it and
// the back key leaves it open; only Accept or Refuse do. A newer request replaces the shown one.
class AddFriendMessageDialog : public BaseDialog {
public:
    static AddFriendMessageDialog* create();

    bool init() override;
    void onKeyReleased(engine::KeyCode key) override;
    void show() override;
    void hide() override;
    void layout() override;

    void setPlayerId(int playerId);
    int getPlayerId() const { return playerId_; }
    void acceptCallback(engine::Ref* sender);
    void refuseCallback(engine::Ref* sender);

    engine::Label* getNameLabel() const { return nameLabel_; }
    BaseButton* getAcceptBtn() const { return acceptBtn_; }
    BaseButton* getRefuseBtn() const { return refuseBtn_; }

protected:
    AddFriendMessageDialog() = default;

private:
    bool initItems();
    void layoutName();

    int playerId_ = -1;
    engine::Scale9Sprite* bg_ = nullptr; // in the animation node
    engine::Sprite* titleBar_ = nullptr;
    engine::Sprite* friendIcon_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* messageLabel_ = nullptr;
    BaseButton* acceptBtn_ = nullptr; // in the dialog's menu
    BaseButton* refuseBtn_ = nullptr;
};
