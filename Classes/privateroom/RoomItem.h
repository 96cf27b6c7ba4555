#pragma once

#include "engine/EditBox.h"
#include "engine/Geometry.h"
#include "engine/TableViewCell.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;
class FriendDeskData;
class HeadIconNode;
class TabelViewMenu;

// One friend's private room in the room list: lock, game kind, the friend, the room number, the stake
// and the seats taken, with Join. A room with a password opens a password line in the row instead of
// joining. The row reads the lobby model's record only when a button is pressed; the list rebuilds
// its rows on every load of that model list.
class RoomItem : public engine::TableViewCell {
public:
    static constexpr float CLOSED_HEIGHT = 90;
    static constexpr float OPEN_HEIGHT = 124;
    static constexpr int PASSWORD_MAX_LENGTH = 6;

    static RoomItem* create();

    bool init() override;
    void setInfo(FriendDeskData* desk);
    void setTouchRect(const engine::Rect& rect);
    // Opens or closes the password line; the list then keeps its scroll place.
    void showInputPassword(bool open);
    void layoutItem(bool open);
    void joinCallback();
    void okCallback();
    void cancelCallback();

    bool isPasswordOpen() const { return open_; }
    FriendDeskData* getDeskData() const { return desk_; }
    engine::Sprite* getLockMark() const { return lock_; }
    engine::Sprite* getPineappleIcon() const { return pineappleIcon_; }
    engine::Sprite* getFantasyIcon() const { return fantasyIcon_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getRoomLabel() const { return roomLabel_; }
    engine::Label* getStakeLabel() const { return stakeLabel_; }
    engine::Label* getPlayersLabel() const { return playersLabel_; }
    TabelViewMenu* getMenu() const { return menu_; }
    BaseButton* getJoinBtn() const { return joinBtn_; }
    BaseButton* getOkBtn() const { return okBtn_; }
    BaseButton* getCancelBtn() const { return cancelBtn_; }
    engine::EditBox* getPasswordBox() const { return passwordBox_; }

protected:
    RoomItem() = default;

private:
    bool initItem();
    float rowWidth() const;
    void showGameIcon(bool shown);
    void setPasswordState(bool open);

    FriendDeskData* desk_ = nullptr; // the lobby model's
    bool open_ = false;
    engine::Sprite* lock_ = nullptr; // children
    HeadIconNode* headIcon_ = nullptr;
    engine::Sprite* pineappleIcon_ = nullptr;
    engine::Sprite* fantasyIcon_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* roomLabel_ = nullptr;
    engine::Label* stakeLabel_ = nullptr;
    engine::Label* playersLabel_ = nullptr;
    TabelViewMenu* menu_ = nullptr;
    BaseButton* joinBtn_ = nullptr; // in menu_
    BaseButton* okBtn_ = nullptr;
    BaseButton* cancelBtn_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::Scale9Sprite* line_ = nullptr;
};
