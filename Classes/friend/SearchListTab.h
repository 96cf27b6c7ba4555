#pragma once

#include <vector>

#include "common/BaseListTab.h"

namespace engine {
class EditBox;
class Label;
class Menu;
class Ref;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;
class SearchListItem;
class SearchLoading;

// Page 3 of the friends dialog: a name or id typed in the box, the users the service finds in its
// order, Add on each who is not yet a friend. One search runs at a time.
class SearchListTab : public BaseListTab {
public:
    static SearchListTab* create();
    ~SearchListTab() override;
    bool init() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;
    void refreshList() override;
    void setTouchRect() override;
    void setBeforeShow() override;

    void searchCallback(engine::Ref* sender);
    void searchFriendSuccess();
    void searchFriendFailed();
    void clearItemList();

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<SearchListItem*>& getItems() const { return items_; }
    engine::EditBox* getEditBox() const { return editBox_; }
    BaseButton* getSearchButton() const { return searchButton_; }
    engine::Label* getNotFoundLabel() const { return notFoundLabel_; }
    SearchLoading* getSearchLoading() const { return loading_; }

protected:
    SearchListTab() = default;

private:
    void initItems();
    void layout();
    // The end of a search, answered or not.
    void endSearch();

    engine::Sprite* promptIcon_ = nullptr;     // child
    engine::Label* promptLabel_ = nullptr;     // child
    engine::EditBox* editBox_ = nullptr;       // child
    BaseButton* searchButton_ = nullptr;       // in topBar_
    engine::Menu* topBar_ = nullptr;           // child
    engine::Scale9Sprite* line_ = nullptr;     // child
    engine::TableView* tableView_ = nullptr;   // child
    engine::Label* notFoundLabel_ = nullptr;   // child
    SearchLoading* loading_ = nullptr;         // child
    std::vector<SearchListItem*> items_;       // one reference each, in reply order
};
