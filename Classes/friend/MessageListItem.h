#pragma once

#include "engine/Geometry.h"
#include "friend/FriendRowItem.h"

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine

class AddFriendData;
class AllNoFinishHandResult;
class BaseButton;
class HeadIconNode;
class MessageData;
class SelectToDeleteBtn;
class TabelViewMenu;

// The message page's row kinds.
constexpr int MESSAGE_ITEM_FRIEND_REQUEST = 0;
constexpr int MESSAGE_ITEM_CONVERSATION = 1;
constexpr int MESSAGE_ITEM_HAND_RESULT = 2;

// One row of the message page: a friend request with Accept and Refuse, the unfinished hands with
// Check, or a conversation's last line with Reply. It copies what it shows.
class MessageListItem : public FriendRowItem {
public:

    static MessageListItem* create();
    bool init() override;

    void setInfo(const AddFriendData& request);
    void setInfo(const MessageData& conversation);
    void setInfo(const AllNoFinishHandResult& results);
    void setDeleteState(bool deleteState);
    bool isSelectDelete() const;
    void setTouchRect(const engine::Rect& rect);
    int getType() const { return type_; }
    int getUid() const { return uid_; }

    void replyCallback(engine::Ref* sender);
    void acceptCallback(engine::Ref* sender);
    void refuseCallback(engine::Ref* sender);
    void checkCallback(engine::Ref* sender);
    void selectCallback();

    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getTextLabel() const { return textLabel_; }
    engine::Label* getTimeLabel() const { return timeLabel_; }
    engine::Sprite* getNewMark() const { return newMark_; }
    BaseButton* getReplyButton() const { return replyButton_; }
    BaseButton* getAcceptButton() const { return acceptButton_; }
    BaseButton* getRefuseButton() const { return refuseButton_; }
    BaseButton* getCheckButton() const { return checkButton_; }
    SelectToDeleteBtn* getSelectBox() const { return selectBox_; }

protected:
    MessageListItem() = default;

private:
    void initItems();
    void layout();
    // The action buttons of this row's kind; the others stay hidden.
    void showActions(bool visible);
    void setNew(bool isNew);
    void answered();

    int type_ = MESSAGE_ITEM_CONVERSATION;
    int uid_ = 0;
    HeadIconNode* headIcon_ = nullptr;
    engine::Sprite* systemHead_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* textLabel_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Sprite* newMark_ = nullptr;
    BaseButton* replyButton_ = nullptr;  // in menu_
    BaseButton* acceptButton_ = nullptr; // in menu_
    BaseButton* refuseButton_ = nullptr; // in menu_
    BaseButton* checkButton_ = nullptr;  // in menu_
    TabelViewMenu* menu_ = nullptr;
    SelectToDeleteBtn* selectBox_ = nullptr;
};
