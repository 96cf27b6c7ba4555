#pragma once

#include <vector>

#include "engine/EditBox.h"
#include "engine/Node.h"

namespace engine {
class Label;
class Menu;
class Ref;
class Scale9Sprite;
} // namespace engine

class BaseButton;
class PrivateRoomFriendsListTab;
class SelectImgButton;
class SelectedButton;

// The room-creation panel of the private-room page: the game kind, the stake stepped through the
// stakes the user can afford, an optional password of up to six characters, the online friends to
// invite, and Create. Every opening of the page resets it.
class CreateRoomNode : public engine::Node, public engine::EditBoxDelegate {
public:
    static constexpr float WIDTH = 376;
    static constexpr int PASSWORD_MAX_LENGTH = 6;

    static CreateRoomNode* create();

    bool init() override;
    void editBoxReturn(engine::EditBox* box) override;

    void setBeforeShow();
    void showFinished();
    // The friend list reloaded: the invite list follows it, keeping its ticks, and reports its
    // select-all state itself.
    void refreshFriendList();
    // Shows the all-friends mark ticked or not, without calling back.
    void setAllFriendsSelectedBtn(bool selected);
    // Picks the stake again when the user can no longer afford the chosen one.
    void changeUserCoinNum();

    void stakeUpCallback(engine::Ref* sender);
    void stakeDownCallback(engine::Ref* sender);
    void createCallback(engine::Ref* sender);

    int getStake() const { return stake_; }
    int getStakeIndex() const { return stakeIndex_; }
    const std::vector<int>& getEnableStakes() const { return enableStakes_; }
    int getDeskConfigId() const { return deskConfigId_; }
    engine::Label* getFeeLabel() const { return feeLabel_; }
    engine::Label* getStakeLabel() const { return stakeLabel_; }
    SelectedButton* getTypeBtn() const { return typeBtn_; }
    BaseButton* getUpBtn() const { return upBtn_; }
    BaseButton* getDownBtn() const { return downBtn_; }
    BaseButton* getCreateBtn() const { return createBtn_; }
    SelectImgButton* getPasswordBox() const { return passwordBox_; }
    SelectImgButton* getAllFriendsBox() const { return allFriendsBox_; }
    engine::EditBox* getPasswordInput() const { return passwordInput_; }
    PrivateRoomFriendsListTab* getFriendList() const { return friendList_; }

protected:
    CreateRoomNode() = default;

private:
    bool initItems();
    void layout();
    void setPrivateRoomFee();
    void setDefaultStake();
    void setStakeLabel();
    void setDefaultCipher();
    void setDefaultInviteFriends();
    void passSelectedCallback();
    void passUnSelectedCallback();
    void allFriendsSelectedCallback();
    void allFriendsUnSelectedCallback();

    engine::Scale9Sprite* background_ = nullptr; // children
    engine::Scale9Sprite* divider_ = nullptr;
    engine::Scale9Sprite* stakeField_ = nullptr;
    SelectedButton* typeBtn_ = nullptr;
    engine::Menu* menu_ = nullptr;
    BaseButton* downBtn_ = nullptr; // in menu_
    BaseButton* upBtn_ = nullptr;
    BaseButton* createBtn_ = nullptr;
    SelectImgButton* passwordBox_ = nullptr;
    SelectImgButton* allFriendsBox_ = nullptr;
    engine::Label* feeLabel_ = nullptr;
    engine::Label* stakeTitle_ = nullptr;
    engine::Label* stakeLabel_ = nullptr;
    engine::Label* allFriendsLabel_ = nullptr;
    engine::EditBox* passwordInput_ = nullptr;
    PrivateRoomFriendsListTab* friendList_ = nullptr;
    int deskConfigId_ = -1;
    std::vector<int> enableStakes_; // ascending
    int stakeIndex_ = 0;
    int stake_ = 0;
};
