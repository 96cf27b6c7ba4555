#pragma once

#include "common/BaseDialog.h"

namespace engine {
class ClippingNode;
class Sprite;
} // namespace engine

class BaseButton;
class CreateRoomNode;
class RoomListTab;
class StoreBtnNode;

// The lobby's private-room page (lobby dialog 5), over the whole screen: the friends' rooms to join
// on the left, the room-creation panel on the right, the title, close and the user's chips with the
// store on top. It slides down from above; each opening loads the rooms anew once the slide ends.
class PrivateRoomDialog : public BaseDialog {
public:
    static PrivateRoomDialog* create();

    bool init() override;
    void onKeyReleased(engine::KeyCode key) override;
    void show() override;
    void hide() override;
    void layout() override;
    void hideFinished() override;
    void showFinished() override;
    void setBeforeShow() override;

    void setCoinNum();
    // The user's chips changed; only while the page is visible.
    void changeUserCoinNum();
    void loadFriendDeskSuccess();
    void loadFriendDeskFailed();
    void refreshFriendDeskListView(bool opened);
    void refreshFriendList();
    // Virtual for pages that only record the reports.
    virtual void setAllFriendsSelectedBtn(bool selected);
    void closeCallback();
    void storeCallback();

    RoomListTab* getRoomList() const { return roomList_; }
    CreateRoomNode* getCreateRoomNode() const { return createRoom_; }
    StoreBtnNode* getStoreBtn() const { return storeBtn_; }
    BaseButton* getCloseBtn() const { return closeBtn_; }

protected:
    PrivateRoomDialog() = default;

private:
    bool initItems();
    void layoutStoreBtn();

    engine::ClippingNode* clipping_ = nullptr; // in the animation node, z 0
    engine::Sprite* background_ = nullptr;     // in the clipping node
    engine::Sprite* title_ = nullptr;          // in the animation node from here on, z 1
    StoreBtnNode* storeBtn_ = nullptr;
    RoomListTab* roomList_ = nullptr;
    CreateRoomNode* createRoom_ = nullptr;
    BaseButton* closeBtn_ = nullptr; // in the dialog's menu
};
