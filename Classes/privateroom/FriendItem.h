#pragma once

#include "engine/TableViewCell.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class FriendData;
class HeadIconNode;

// One row of the friends-to-invite list: a tick box, the friend's avatar and name. The row keeps the
// friend's user id, not the model's record, so a reload of the friend list cannot leave it dangling.
class FriendItem : public engine::TableViewCell {
public:
    static constexpr float WIDTH = 258;
    static constexpr float HEIGHT = 70;

    static FriendItem* create();

    bool init() override;
    void setInfoData(const FriendData* friendData);
    void showSelected(bool selected);

    virtual bool getIsSelected() const { return isSelected_; }
    virtual void setIsSelected(bool selected) { isSelected_ = selected; }
    virtual int getUid() const { return uid_; }
    virtual void setUid(int uid) { uid_ = uid; }

    engine::Sprite* getBox() const { return box_; }
    engine::Sprite* getMark() const { return mark_; }
    HeadIconNode* getHeadIcon() const { return headIcon_; }
    engine::Label* getNameLabel() const { return nameLabel_; }

protected:
    FriendItem() = default;

private:
    void layout();

    bool isSelected_ = false;
    int uid_ = 0;
    engine::Sprite* box_ = nullptr; // children, in this order
    engine::Sprite* mark_ = nullptr;
    HeadIconNode* headIcon_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
};
