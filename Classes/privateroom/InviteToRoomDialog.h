#pragma once

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;
class DeskStakeNode;
class HeadIconNode;
class PrivateInviteData;

// A friend's invitation to a private room (lobby dialog 15), at the lobby's bottom-left corner: the
// inviter, the room number, the stake and the game kind, with Join and Refuse. It slides up without a
// shade and stays until answered; the back key leaves it alone.
class InviteToRoomDialog : public BaseDialog {
public:
    static constexpr float WIDTH = 350;
    static constexpr float HEIGHT = 226;

    static InviteToRoomDialog* create();

    bool init() override;
    void onKeyReleased(engine::KeyCode key) override;
    void show() override;
    void hide() override;
    void layout() override;

    // The queue's front invitation, read at once; the queue keeps it. None hides the dialog.
    void setData(PrivateInviteData* invite);
    void joinCallback();
    void refuseCallback();

    // The invitation on display; none once it is answered.
    PrivateInviteData* getInviteData() const { return invite_; }
    HeadIconNode* getHeadIcon() const { return headIcon_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getInviteLabel() const { return inviteLabel_; }
    DeskStakeNode* getStakeNode() const { return stakeNode_; }
    engine::Label* getCommaLabel() const { return commaLabel_; }
    engine::Label* getKindLabel() const { return kindLabel_; }
    BaseButton* getJoinBtn() const { return joinBtn_; }
    BaseButton* getRefuseBtn() const { return refuseBtn_; }

protected:
    InviteToRoomDialog() = default;

private:
    bool initItems();
    void layoutItems();

    PrivateInviteData* invite_ = nullptr; // the queue's
    engine::Scale9Sprite* background_ = nullptr; // in the animation node, z 0
    engine::Sprite* inviteIcon_ = nullptr;       // in the animation node from here on, z 1
    HeadIconNode* headIcon_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* inviteLabel_ = nullptr;
    DeskStakeNode* stakeNode_ = nullptr;
    engine::Label* commaLabel_ = nullptr;
    engine::Label* kindLabel_ = nullptr;
    BaseButton* joinBtn_ = nullptr; // in the dialog's menu
    BaseButton* refuseBtn_ = nullptr;
};
