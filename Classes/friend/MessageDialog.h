#pragma once

#include <string>

#include "common/BaseDialog.h"
#include "friend/MessageDialogModes.h"

namespace engine {
class EditBox;
class Label;
class Ref;
class Sprite;
} // namespace engine

class BaseButton;
class HeadIconNode;
class MessageContentListTab;

// The lobby's message dialog: the system messages, the conversation with one friend under a write
// box, or the hands the user left unfinished. A sent line shows only once the server took it; text
// the server did not take goes back into the box.
class MessageDialog : public BaseDialog {
public:
    static constexpr int INPUT_LENGTH_LIMIT = 80;

    static MessageDialog* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    virtual void setData(int mode, int friendId);
    virtual void refreshMessages();
    virtual void sendMessagesFailed(int friendId, const std::string& text);

    void okCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);

    int getMode() const { return mode_; }
    int getFriendId() const { return friendId_; }
    engine::Label* getTitleLabel() const { return titleLabel_; }
    engine::Label* getCounterLabel() const { return counterLabel_; }
    engine::EditBox* getEditBox() const { return editBox_; }
    BaseButton* getOkButton() const { return okButton_; }
    BaseButton* getCloseButton() const { return closeButton_; }
    HeadIconNode* getHeadIcon() const { return headIcon_; }
    engine::Sprite* getSystemHead() const { return systemHead_; }
    MessageContentListTab* getContentList() const { return contentList_; }

protected:
    MessageDialog() = default;

private:
    void initItems();
    void setFriendMessage(int friendId);
    void setSysMessage();
    void setNoFinishHandResult();
    // The title, picture and list of the two modes without a write box.
    void setAdminMode(int titleId);
    void showWriteBox(bool shown);
    void rebuild();
    void setMessageNum();
    void onMessagesLoaded();
    void onHandResultsLoaded();
    void onFriendsLoaded();

    int mode_ = 0;
    int friendId_ = 0;
    engine::Sprite* panel_ = nullptr;              // in the animation node
    BaseButton* closeButton_ = nullptr;            // in the dialog's menu
    HeadIconNode* headIcon_ = nullptr;
    engine::Sprite* systemHead_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* counterLabel_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
    BaseButton* okButton_ = nullptr;               // in the dialog's menu
    MessageContentListTab* contentList_ = nullptr;
};
