#pragma once

#include "common/RowListTab.h"
#include "friend/FriendsListItem.h"

namespace engine {
class Label;
class Menu;
class Ref;
class Scale9Sprite;
} // namespace engine

class BaseButton;

// Page 0 of the friends dialog: the user's friends in the server's order with the count against the
// friend capacity. A tap expands one row at a time. Edit enters delete mode, where rows carry tick
// boxes and Delete removes the ticked friends; any rebuild leaves delete mode.
class FriendsListTab : public RowListTab<FriendsListItem> {
public:
    static FriendsListTab* create();
    bool init() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ptrdiff_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    void refreshList() override;
    void setTouchRect() override;

    void startSendGift(int uid);
    void sendGiftSuccess(int uid);
    void sendGiftFailed(int uid);
    void selectFriendToDelete();
    void closeFriendDetail();
    void setFriendsNum();

    void editCallback(engine::Ref* sender);
    void cancelCallback(engine::Ref* sender);
    void deleteCallback(engine::Ref* sender);

    bool isDeleteMode() const;
    engine::Label* getCountLabel() const { return countLabel_; }
    BaseButton* getEditButton() const { return editButton_; }
    BaseButton* getCancelButton() const { return cancelButton_; }
    BaseButton* getDeleteButton() const { return deleteButton_; }

protected:
    FriendsListTab() = default;

private:
    void initItems();
    void layout();
    void showDeleteButtons(bool deleteMode);
    void setDeleteEnabled(bool enabled);
    void setRowsDeleteState(bool deleteState);
    FriendsListItem* itemOf(int uid) const;

    engine::Label* countLabel_ = nullptr;      // child
    engine::Menu* topBar_ = nullptr;           // child
    BaseButton* editButton_ = nullptr;         // in topBar_
    BaseButton* cancelButton_ = nullptr;       // in topBar_
    BaseButton* deleteButton_ = nullptr;       // in topBar_
    engine::Scale9Sprite* line_ = nullptr;     // child
};
