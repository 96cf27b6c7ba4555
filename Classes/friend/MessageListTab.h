#pragma once

#include "common/RowListTab.h"
#include "friend/MessageListItem.h"

namespace engine {
class Label;
class Menu;
class Ref;
class Scale9Sprite;
} // namespace engine

class BaseButton;
class SystemMessageItem;

// Page 2 of the friends dialog: friend requests, one row for the unfinished hands and the
// conversations with a line, under a fixed row with the latest system message. Showing it marks
// all of that read. Edit enters delete mode, as on the friends page.
class MessageListTab : public RowListTab<MessageListItem> {
public:
    static MessageListTab* create();
    void onEnter() override;
    void onExit() override;
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    void refreshList() override;
    void setTouchRect() override;
    void setBeforeShow() override;

    void selectMessageToDelete();
    void refreshMessage();

    void editCallback(engine::Ref* sender);
    void cancelCallback(engine::Ref* sender);
    void deleteCallback(engine::Ref* sender);

    bool isDeleteMode() const;
    engine::Label* getCountLabel() const { return countLabel_; }
    SystemMessageItem* getSystemItem() const { return systemItem_; }
    BaseButton* getEditButton() const { return editButton_; }
    BaseButton* getCancelButton() const { return cancelButton_; }
    BaseButton* getDeleteButton() const { return deleteButton_; }

protected:
    MessageListTab() = default;

private:
    void initItems();
    void layout();
    void showDeleteButtons(bool deleteMode);
    void setRowsDeleteState(bool deleteState);
    void setSysMsg();
    void setMessageNum();

    engine::Label* countLabel_ = nullptr;      // child
    engine::Menu* topBar_ = nullptr;           // child
    BaseButton* editButton_ = nullptr;         // in topBar_
    BaseButton* cancelButton_ = nullptr;       // in topBar_
    BaseButton* deleteButton_ = nullptr;       // in topBar_
    engine::Scale9Sprite* line_ = nullptr;     // child
    SystemMessageItem* systemItem_ = nullptr;  // child
};
