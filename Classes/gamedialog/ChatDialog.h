#pragma once

#include <string>

#include "common/BaseDialog.h"

namespace engine {
class EditBox;
class Menu;
class Scale9Sprite;
} // namespace engine
class BaseButton;
class ChatListTab;
class ChatRecordListTab;
class SelectedButton;

// The table's chat panel, grown from its top button: a Shortcuts page of preset lines with a text
// box and OK, and a Chat History page of the lines received at this table. Sending only queues the
// request and closes the panel; a line shows once the server echoes it.
class ChatDialog : public BaseDialog {
public:
    static ChatDialog* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    // The newest chat record joins the history.
    void addChatRecord();
    void chatCallback();
    void dealerChatCallback();
    void okCallback(engine::Ref* sender);
    void sendChatTextInTab(size_t index);
    void sendChatText(const std::string& text);

    SelectedButton* getSelector() const { return selector_; }
    engine::Node* getChatNode() const { return chatNode_; }
    engine::Node* getDealerNode() const { return dealerNode_; }
    ChatListTab* getChatListTab() const { return chatListTab_; }
    ChatRecordListTab* getChatRecordListTab() const { return chatRecordListTab_; }
    engine::EditBox* getEditBox() const { return editBox_; }
    BaseButton* getOkBtn() const { return okBtn_; }

protected:
    ChatDialog() = default;

private:
    bool initItems();
    bool initChatNode();
    bool initDealerNode();

    engine::Scale9Sprite* bgLeft_ = nullptr; // in the animation node
    engine::Scale9Sprite* bgRight_ = nullptr;
    SelectedButton* selector_ = nullptr;
    engine::Node* chatNode_ = nullptr;
    engine::Menu* chatMenu_ = nullptr; // in chatNode_, with the text box and the preset list
    BaseButton* okBtn_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
    ChatListTab* chatListTab_ = nullptr;
    engine::Node* dealerNode_ = nullptr;
    ChatRecordListTab* chatRecordListTab_ = nullptr;
};
