#pragma once

#include "engine/Geometry.h"
#include "friend/FriendRowItem.h"

namespace engine {
class Label;
class Ref;
} // namespace engine

class AddFriendData;
class BaseButton;
class HeadIconNode;
class TabelViewMenu;

// One user the search found, with Add for a friend request. It keeps the user's id.
class SearchListItem : public FriendRowItem {
public:

    static SearchListItem* create();
    bool init() override;

    void setInfo(const AddFriendData& user);
    void addCallback(engine::Ref* sender);
    void setTouchRect(const engine::Rect& rect);
    int getUserId() const { return userId_; }

    engine::Label* getNameLabel() const { return nameLabel_; }
    BaseButton* getAddButton() const { return addButton_; }

protected:
    SearchListItem() = default;

private:
    void layout();

    int userId_ = 0;
    HeadIconNode* headIcon_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    BaseButton* addButton_ = nullptr; // in menu_
    TabelViewMenu* menu_ = nullptr;
};
