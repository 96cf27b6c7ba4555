#pragma once

#include "friend/DeleteModeListTab.h"
#include "friend/FriendsListItem.h"

namespace engine {
class Ref;
} // namespace engine


// Page 0 of the friends dialog: the user's friends in the server's order with the count against the
// friend capacity. A tap expands one row at a time. Edit enters delete mode, where rows carry tick
// boxes and Delete removes the ticked friends; any rebuild leaves delete mode.
class FriendsListTab : public DeleteModeListTab<FriendsListItem> {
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

    void editCallback(engine::Ref* sender) override;
    void cancelCallback(engine::Ref* sender) override;
    void deleteCallback(engine::Ref* sender) override;


protected:
    FriendsListTab() = default;

private:
    void initItems();
    void layout();
    void setDeleteEnabled(bool enabled);
    FriendsListItem* itemOf(int uid) const;

};
