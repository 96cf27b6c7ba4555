#pragma once

#include "common/BaseListTab.h"

// Page 2 of the friends dialog: friend requests, conversations and system messages. Its rows come
// with the messages page.
class MessageListTab : public BaseListTab {
public:
    static MessageListTab* create();
    bool init() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;

    void selectMessageToDelete();

protected:
    MessageListTab() = default;
};
