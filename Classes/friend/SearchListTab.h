#pragma once

#include "common/BaseListTab.h"

// Page 3 of the friends dialog: the user search. Its box and rows come with the search page.
class SearchListTab : public BaseListTab {
public:
    static SearchListTab* create();
    bool init() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;

    void searchFriendSuccess();
    void searchFriendFailed();

protected:
    SearchListTab() = default;
};
