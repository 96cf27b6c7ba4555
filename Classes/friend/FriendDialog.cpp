#include "friend/FriendDialog.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "engine/ClippingNode.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "friend/FriendsListTab.h"
#include "friend/GiftsListTab.h"
#include "friend/MessageListTab.h"
#include "friend/SearchListTab.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/FriendModel.h"
#include "model/MessageModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace friends = TextureConstants::image::en::hallscene::friends;
namespace btn = TextureConstants::image::en::btn;
using engine::Size;
using engine::Vec2;

constexpr float kPanelWidth = 1002;
// The panel is this much lower than the screen's design height.
constexpr float kPanelInset = 18;
constexpr int kShadowOpacity = 153;
const R::string::name kTabTexts[FriendDialog::TAB_COUNT] = {R::string::friends, R::string::gifts,
                                                            R::string::messages, R::string::search};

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
    if (background_ == nullptr || clippingNode_ == nullptr || backButton_ == nullptr || tabs_.size() != TAB_COUNT ||
        !built()) {
        return false;
    }
    layout();
    return true;
}

void FriendDialog::initItems()
{
    const float height = Screen::getCurrentScreen()->getScaledDesignedHeight() - kPanelInset;
    background_ = VespraUtil::createScale9Sprite(friends::BG, kPanelWidth, height, engine::Rect(30, 73, 942, 500));
    setAnimationNode(Size(kPanelWidth, height), Vec2(0.5f, 0.5f));
    backButton_ = BaseButton::createAddTouchRectBtn(
        btn::BACK_A, btn::BACK_B, [this](engine::Ref* sender) { closeCallback(sender); }, Size(65, 65));
    const char* const font = TextureConstants::fonts::SWISSB;
    for (R::string::name text : kTabTexts) {
        const std::string& title = RUtils::getInstance()->getString(text);
        BaseTab* tab = BaseTab::create(friends::TAB_A, friends::TAB_B, friends::TAB_C,
                                       [this](engine::Ref* sender) { selectCallback(sender); },
                                       LabelData(title, font, 26, Size(0, -1), 0xFF000000, 0xCEDAFF),
                                       LabelData(title, font, 26, Size(0, -1), 0xFFFFFF, 0xA14903));
        if (tab != nullptr) {
            tabs_.push_back(tab);
        }
    }
    for (BaseListTab* page : std::initializer_list<BaseListTab*>{FriendsListTab::create(), GiftsListTab::create(),
                                                                 MessageListTab::create(), SearchListTab::create()}) {
        if (page != nullptr) {
            pages_.push_back(page);
        }
    }
    // Inverted at threshold 0: the pages show only where the stencil is transparent, so rows scrolled
    // under the panel's frame are hidden.
    engine::Sprite* stencil = ResourceManager::getInstance()->createSprite(this, friends::BG_CLIP);
    clippingNode_ = stencil != nullptr ? engine::ClippingNode::create(stencil) : nullptr;
    if (background_ == nullptr || clippingNode_ == nullptr || backButton_ == nullptr || !built()) {
        pages_.clear();
        return;
    }
    stencil->setAnchorPoint(Vec2(0.5f, 0));
    stencil->setPosition(Vec2(0, 0));
    clippingNode_->setInverted(true);
    clippingNode_->setAlphaThreshold(0);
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
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layout(backButton_, 0.5f, 0.5f, backButton_->getParent(), 0.5f, 1, true, -455, -40);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        LayoutUtil::layout(tabs_[i], 0, 0, background_, 0, 1, false, 96 + 189 * float(i), -71);
    }
    LayoutUtil::layoutParentBottom(clippingNode_);
    for (BaseListTab* page : pages_) {
        LayoutUtil::layout(page, 0.5f, 0, clippingNode_, 0, 0, true, 0, 8);
    }
}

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
    setSelectTab(index);
    showNode(index);
}

void FriendDialog::show()
{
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
    for (BaseListTab* page : pages_) {
        page->setTouchRect();
    }
}

void FriendDialog::onKeyReleased(engine::KeyCode key)
{
    if (key == engine::KeyCode::BACK && isVisible() && !HallDialogManager::getInstance()->isVisible(HALL_DIALOG_MESSAGE) &&
        !HallManager::getInstance()->notificationIsVisible()) {
        hide();
    }
}

void FriendDialog::setSelectTab(int index)
{
    for (size_t k = 0; k < tabs_.size(); ++k) {
        tabs_[k]->setTabState(int(k) != index);
    }
}

void FriendDialog::showNode(int index)
{
    if (index < 0 || index >= int(pages_.size())) {
        return;
    }
    pages_[index]->setBeforeShow();
    for (size_t k = 0; k < pages_.size(); ++k) {
        pages_[k]->setVisible(int(k) == index);
    }
}

void FriendDialog::selectCallback(engine::Ref* sender)
{
    int index = 0;
    for (size_t k = 0; k < tabs_.size(); ++k) {
        if (tabs_[k]->getMenuItem() == sender) {
            index = int(k);
        }
    }
    setSelectTab(index);
    showNode(index);
}

void FriendDialog::closeCallback(engine::Ref*)
{
    hide();
}

int FriendDialog::getSelectedIndex() const
{
    for (size_t k = 0; k < pages_.size(); ++k) {
        if (pages_[k]->isVisible()) {
            return int(k);
        }
    }
    return -1;
}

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
    if (index >= 0 && index < int(pages_.size())) {
        pages_[index]->refreshList();
    }
}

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
