#pragma once

#include "friend/DeleteModeListTab.h"
#include "friend/MessageListItem.h"

namespace engine {
class Ref;
} // namespace engine

class SystemMessageItem;

// Page 2 of the friends dialog: friend requests, one row for the unfinished hands and the
// conversations with a line, under a fixed row with the latest system message. Showing it marks
// all of that read. Edit enters delete mode, as on the friends page.
class MessageListTab : public DeleteModeListTab<MessageListItem> {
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

    void editCallback(engine::Ref* sender) override;
    void cancelCallback(engine::Ref* sender) override;
    void deleteCallback(engine::Ref* sender) override;

    SystemMessageItem* getSystemItem() const { return systemItem_; }

protected:
    MessageListTab() = default;

private:
    void initItems();
    void layout();
    void setSysMsg();
    void setMessageNum();

    SystemMessageItem* systemItem_ = nullptr;  // child
};
