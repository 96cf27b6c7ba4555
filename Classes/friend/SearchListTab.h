#pragma once

#include "common/RowListTab.h"
#include "friend/SearchListItem.h"

namespace engine {
class EditBox;
class Label;
class Menu;
class Ref;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;
class SearchLoading;

// Page 3 of the friends dialog: a name or id typed in the box, the users the service finds in its
// order, Add on each who is not yet a friend. One search runs at a time.
class SearchListTab : public RowListTab<SearchListItem> {
public:
    static SearchListTab* create();
    ~SearchListTab() override;
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    void refreshList() override;
    void setTouchRect() override;
    void setBeforeShow() override;

    void searchCallback(engine::Ref* sender);
    void searchFriendSuccess();
    void searchFriendFailed();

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
    engine::Label* notFoundLabel_ = nullptr;   // child
    SearchLoading* loading_ = nullptr;         // child
};
