#pragma once

#include <vector>

#include "common/BaseDialog.h"

namespace engine {
class ClippingNode;
class Ref;
class Scale9Sprite;
} // namespace engine

class BaseButton;
class BaseListTab;
class BaseTab;
class FriendsListTab;
class GiftsListTab;
class MessageListTab;
class SearchListTab;

// The friends dialog's pages; tab i shows page i.
constexpr int FRIEND_TAB_FRIENDS = 0;
constexpr int FRIEND_TAB_GIFTS = 1;
constexpr int FRIEND_TAB_MESSAGES = 2;
constexpr int FRIEND_TAB_SEARCH = 3;

// The lobby's friends dialog: FRIENDS, GIFTS, MESSAGES and SEARCH tabs over their list pages. Each
// opening picks the page by what is new (messages, then gifts, else friends). The results of friend
// calls reach every page that shows them, visible or not, so a page is current when it is shown.
class FriendDialog : public BaseDialog {
public:
    static constexpr int TAB_COUNT = 4;

    static FriendDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void showFinished() override;
    void setBeforeShow() override;
    void onKeyReleased(engine::KeyCode key) override;

    virtual void refreshListTab(int index);
    virtual void startSendGift(int uid);
    virtual void sendGiftSuccess(int uid);
    virtual void sendGiftFailed(int uid);
    virtual void openGiftSuccess(int uid);
    virtual void openGiftFailed(int uid);
    virtual void searchFriendSuccess();
    virtual void searchFriendFailed();
    virtual void selectFriendToDelete();
    virtual void selectMessageToDelete();

    void setSelectTab(int index);
    void showNode(int index);
    void selectCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);

    const std::vector<BaseTab*>& getTabs() const { return tabs_; }
    const std::vector<BaseListTab*>& getPages() const { return pages_; }
    FriendsListTab* getFriendsPage() const;
    GiftsListTab* getGiftsPage() const;
    MessageListTab* getMessagePage() const;
    SearchListTab* getSearchPage() const;
    BaseButton* getBackButton() const { return backButton_; }
    // The index of the page now shown, -1 before the first opening.
    int getSelectedIndex() const;

protected:
    FriendDialog() = default;

private:
    void initItems();
    // The page an opening shows.
    static int chooseTab();
    bool built() const { return pages_.size() == TAB_COUNT; }

    engine::Scale9Sprite* background_ = nullptr;  // in the animation node
    engine::ClippingNode* clippingNode_ = nullptr; // in the animation node, holds the pages
    BaseButton* backButton_ = nullptr;             // in the dialog's menu
    std::vector<BaseTab*> tabs_;
    std::vector<BaseListTab*> pages_;
};
