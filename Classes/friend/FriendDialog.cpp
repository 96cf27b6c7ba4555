/*
 * Runs a dialog of four tabs over four list pages, of which one is shown at a time. Tabs, pages
 * and the FRIEND_TAB constants share one order, and the index is all that links them. Opening
 * picks a tab, prepares and shows its page, then zooms in; the pages get their touch rectangles
 * only when that has finished. Results of gift, search and delete actions are passed on to the
 * pages concerned, and are dropped unless all four pages exist.
 */
#include "friend/FriendDialog.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "common/TabbedPanel.h"
#include "engine/ClippingNode.h"
#include "engine/Scale9Sprite.h"
#include "friend/FriendsListTab.h"
#include "friend/GiftsListTab.h"
#include "friend/MessageListTab.h"
#include "friend/SearchListTab.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/FriendModel.h"
#include "model/MessageModel.h"
#include "resources/R.h"

namespace {

constexpr int kShadowOpacity = 153;

} // namespace

FriendDialog* FriendDialog::create()
{
    return engine::createWith(new FriendDialog(), [](FriendDialog& dialog) { return dialog.init(); });
}

bool FriendDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadowOpacity);
    initItems();
    // initItems returns nothing, so its outcome is judged here. The test must come before
    // layout(), which uses these parts.
    if (background_ == nullptr || clippingNode_ == nullptr || backButton_ == nullptr || tabs_.size() != TAB_COUNT ||
        !built()) {
        return false;
    }
    layout();
    return true;
}

void FriendDialog::initItems()
{
    background_ = TabbedPanel::createBackground();
    setAnimationNode(engine::Size(TabbedPanel::WIDTH, TabbedPanel::height()), engine::Vec2(0.5f, 0.5f));
    backButton_ = TabbedPanel::createBackButton([this](engine::Ref* sender) { closeCallback(sender); });
    // The captions must stay in the order of the FRIEND_TAB constants.
    tabs_ = TabbedPanel::createTabs({R::string::friends, R::string::gifts, R::string::messages, R::string::search},
                                    [this](engine::Ref* sender) { selectCallback(sender); });
    // Same order as the tabs. The page getters cast by index without a check, so swapping two
    // entries here would give them the wrong type.
    for (BaseListTab* page : std::initializer_list<BaseListTab*>{FriendsListTab::create(), GiftsListTab::create(),
                                                                 MessageListTab::create(), SearchListTab::create()}) {
        // A page that cannot be made is left out, which shifts the later ones down; with three
        // pages instead of four built() is false, and no getter uses the shifted indices.
        if (page != nullptr) {
            pages_.push_back(page);
        }
    }
    // Rows scrolled under the panel's frame are hidden.
    clippingNode_ = TabbedPanel::createClipping(this);
    if (background_ == nullptr || clippingNode_ == nullptr || backButton_ == nullptr || !built()) {
        // The pages have no parent yet, so their pointers must not be kept. The empty list also
        // makes built() false, which lets init() fail.
        pages_.clear();
        return;
    }
    addToAnimationNode(background_, 0);
    addBtn(backButton_);
    for (BaseTab* tab : tabs_) {
        addToAnimationNode(tab, 1);
    }
    addToAnimationNode(clippingNode_, 1);
    for (BaseListTab* page : pages_) {
        clippingNode_->addChild(page, 1);
    }
}

void FriendDialog::layout()
{
    BaseDialog::layout();
    TabbedPanel::layout(background_, backButton_, tabs_, clippingNode_);
    // Pages are placed from the clipping node, so they follow the panel's own layout.
    for (BaseListTab* page : pages_) {
        TabbedPanel::layoutPage(page, clippingNode_);
    }
}

// Messages go before gifts: with both a new message and an unopened gift this gives 2, the
// messages page. New friend requests count as messages too.
int FriendDialog::chooseTab()
{
    if (FriendModel::getInstance()->hasNewAddFriend() || MessageModel::getInstance()->hasNewMsg()) {
        return FRIEND_TAB_MESSAGES;
    }
    if (FriendModel::getInstance()->hasNotOpenGift()) {
        return FRIEND_TAB_GIFTS;
    }
    return FRIEND_TAB_FRIENDS;
}

void FriendDialog::setBeforeShow()
{
    const int index = chooseTab();
    // Marking the tab and showing the page are separate steps; doing only one would leave them out
    // of step.
    setSelectTab(index);
    showNode(index);
}

void FriendDialog::show()
{
    // The page is filled before the animation starts, so the dialog zooms in with its contents in
    // place.
    setBeforeShow();
    showShadow();
    showZoomIn();
}

void FriendDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void FriendDialog::showFinished()
{
    BaseDialog::showFinished();
    // Touch rectangles are in world coordinates, which change while the dialog zooms, so they are
    // taken once it has come to rest. Hidden pages are included, as a later tab change does not
    // set them.
    for (BaseListTab* page : pages_) {
        page->setTouchRect();
    }
}

void FriendDialog::onKeyReleased(engine::KeyCode key)
{
    // Back is left alone while the message dialog or a notification is showing, so one press does
    // not close this dialog along with it.
    if (key == engine::KeyCode::BACK && isVisible() && !HallDialogManager::getInstance()->isVisible(HALL_DIALOG_MESSAGE) &&
        !HallManager::getInstance()->notificationIsVisible()) {
        hide();
    }
}

void FriendDialog::setSelectTab(int index)
{
    TabbedPanel::select(tabs_, index);
}

void FriendDialog::showNode(int index)
{
    // An index outside the pages, such as -1 or 4, leaves the current page as it is.
    if (index < 0 || index >= int(pages_.size())) {
        return;
    }
    // The page is prepared while still hidden, so old contents do not show first.
    pages_[index]->setBeforeShow();
    for (size_t k = 0; k < pages_.size(); ++k) {
        pages_[k]->setVisible(int(k) == index);
    }
}

// There is no test for the tab already chosen: selecting it again prepares its page again.
void FriendDialog::selectCallback(engine::Ref* sender)
{
    const int index = TabbedPanel::indexOf(tabs_, sender);
    setSelectTab(index);
    showNode(index);
}

void FriendDialog::closeCallback(engine::Ref*)
{
    hide();
}

// The selection is not stored anywhere; it is read from the visibility that showNode sets.
int FriendDialog::getSelectedIndex() const
{
    for (size_t k = 0; k < pages_.size(); ++k) {
        if (pages_[k]->isVisible()) {
            return int(k);
        }
    }
    return -1;
}

// Null unless all four pages were made; the cast relies on the creation order in initItems.
FriendsListTab* FriendDialog::getFriendsPage() const
{
    return built() ? static_cast<FriendsListTab*>(pages_[FRIEND_TAB_FRIENDS]) : nullptr;
}

GiftsListTab* FriendDialog::getGiftsPage() const
{
    return built() ? static_cast<GiftsListTab*>(pages_[FRIEND_TAB_GIFTS]) : nullptr;
}

MessageListTab* FriendDialog::getMessagePage() const
{
    return built() ? static_cast<MessageListTab*>(pages_[FRIEND_TAB_MESSAGES]) : nullptr;
}

SearchListTab* FriendDialog::getSearchPage() const
{
    return built() ? static_cast<SearchListTab*>(pages_[FRIEND_TAB_SEARCH]) : nullptr;
}

void FriendDialog::refreshListTab(int index)
{
    // With no pages the upper bound is 0, so every index is ignored.
    if (index >= 0 && index < int(pages_.size())) {
        pages_[index]->refreshList();
    }
}

// Both the friends and the gifts page follow a gift being sent, so the start, success and failure
// calls each go to both, whichever is visible.
void FriendDialog::startSendGift(int uid)
{
    if (built()) {
        getFriendsPage()->startSendGift(uid);
        getGiftsPage()->startSendGift(uid);
    }
}

void FriendDialog::sendGiftSuccess(int uid)
{
    if (built()) {
        getFriendsPage()->sendGiftSuccess(uid);
        getGiftsPage()->sendGiftSuccess(uid);
    }
}

void FriendDialog::sendGiftFailed(int uid)
{
    if (built()) {
        getFriendsPage()->sendGiftFailed(uid);
        getGiftsPage()->sendGiftFailed(uid);
    }
}

void FriendDialog::openGiftSuccess(int uid)
{
    if (built()) {
        // Opening a gift concerns the gifts page alone.
        getGiftsPage()->openGiftSuccess(uid);
    }
}

void FriendDialog::openGiftFailed(int uid)
{
    if (built()) {
        getGiftsPage()->openGiftFailed(uid);
    }
}

void FriendDialog::searchFriendSuccess()
{
    if (built()) {
        getSearchPage()->searchFriendSuccess();
    }
}

void FriendDialog::searchFriendFailed()
{
    if (built()) {
        getSearchPage()->searchFriendFailed();
    }
}

void FriendDialog::selectFriendToDelete()
{
    if (built()) {
        getFriendsPage()->selectFriendToDelete();
    }
}

void FriendDialog::selectMessageToDelete()
{
    if (built()) {
        getMessagePage()->selectMessageToDelete();
    }
}
