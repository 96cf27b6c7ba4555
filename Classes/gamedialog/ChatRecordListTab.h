#pragma once

#include <vector>

#include "common/BaseListTab.h"

class ChatRecordListItem;

// The chat history page: one row per received line of this table visit, oldest at the top, kept
// scrolled to the newest. Rows are made once and never recycled.
class ChatRecordListTab : public BaseListTab {
public:
    static ChatRecordListTab* create();
    ~ChatRecordListTab() override;

    bool init() override;
    // A row for the model's newest record.
    void addChatRecord();
    void refreshChatRecordList();

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ptrdiff_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<ChatRecordListItem*>& getItems() const { return items_; }

protected:
    ChatRecordListTab() = default;

private:
    void viewListBottom();
    void clearItemList();

    engine::TableView* tableView_ = nullptr; // child
    std::vector<ChatRecordListItem*> items_; // retained
};
