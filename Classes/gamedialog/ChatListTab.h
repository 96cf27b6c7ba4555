#pragma once

#include <vector>

#include "common/BaseListTab.h"

class ChatListItem;

// The preset chat lines of the server configuration, first at the top. A tap on a line posts its
// index under "send_chat_text_in_tab"; a pressed line is framed.
class ChatListTab : public BaseListTab {
public:
    static ChatListTab* create();
    ~ChatListTab() override;

    bool init() override;
    void refreshChatList();
    void clearItemList();

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<ChatListItem*>& getItems() const { return items_; }

protected:
    ChatListTab() = default;

private:
    engine::TableView* tableView_ = nullptr; // child
    std::vector<ChatListItem*> items_;       // retained
    int count_ = 0;
};
