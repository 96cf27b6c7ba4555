#pragma once

#include "common/BaseDialog.h"

namespace engine {
class Scale9Sprite;
}
class BaseButton;
class PrivateRoomFriendsListTab;

// Invites online friends to the private table the user sits at, grown from the invite button of an
// empty seat: the narrow half of the panel sits over the button, on the left or the right. The list
// is refilled, unticked, on every show; Invite sends one request for every ticked friend and closes.
// No shade; touches outside the panel reach the table.
class PrivateInviteDialog : public BaseDialog {
public:
    static PrivateInviteDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void showFinished() override;

    void setShowLeft(bool left);
    bool getShowLeft() const { return showLeft_; }
    void refreshFriendList();
    void inviteCallback(engine::Ref* sender);

    PrivateRoomFriendsListTab* getFriendList() const { return friendList_; }
    BaseButton* getInviteBtn() const { return inviteBtn_; }
    engine::Scale9Sprite* getBgLeft() const { return bgLeft_; }
    engine::Scale9Sprite* getBgRight() const { return bgRight_; }

protected:
    PrivateInviteDialog() = default;

private:
    bool initItems();

    bool showLeft_ = true;
    engine::Scale9Sprite* bgLeft_ = nullptr; // in the animation node
    engine::Scale9Sprite* bgRight_ = nullptr;
    engine::Scale9Sprite* line_ = nullptr;
    PrivateRoomFriendsListTab* friendList_ = nullptr;
    BaseButton* inviteBtn_ = nullptr; // in the dialog's menu
};
