/*
 * Puts the lobby screen together and keeps it current. init builds and places the parts, sets up
 * the dialogs and registers those the pop-up queue must know. onEnter subscribes to connection and
 * icon messages; showFinished then starts guide mode, leaves that to the user-info dialog, or
 * begins the visit, which turns on the per-frame update. A change of chips only sets a flag, which
 * update acts on once no dialog is visible, and the counter's callback passes each value to the
 * store button. onExit ends both the updates and the subscriptions, so every entry has to set them
 * up again.
 */
#include "hall/HallLayer.h"

#include <string>

#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "common/NumberChangableNode.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "hall/DeskSelectListTab.h"
#include "hall/HeadSelectDialog.h"
#include "hall/PlayNowLoading.h"
#include "hall/PromotionNode.h"
#include "hall/ShiningNode.h"
#include "hall/StoreBtnNode.h"
#include "hall/UserInfoDialog.h"
#include "hall/UserInfoNode.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/PrivateRoomManager.h"
#include "model/ConfigModel.h"
#include "model/FlagModel.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/MissionModel.h"
#include "model/StoreModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/Messages.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "tutorial/TutorialManager.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"
#include "utils/VespraUtil.h"

namespace {

// 153 of 255, a shade of 60% opacity.
constexpr int kShadeOpacity = 153;
constexpr int kLoginTypeFacebook = 2;
// Mission lists: daily, event, common.
constexpr int kMissionLists[] = {0, 1, 2};

namespace hallscene = TextureConstants::image::en::hallscene;
namespace gamescene = TextureConstants::image::en::gamescene;

// Null until a login has made the record, so callers test the result before using it.
User* user()
{
    return UserModel::getInstance()->getUser();
}

// Before a login has made the user record the lobby counts no chips.
int64_t userCoin()
{
    const User* record = user();
    return record != nullptr ? record->getCoin() : 0;
}

// The node's point (fractions of its box) on the layer's corner point plus the offset.
void placeOnCorner(engine::Node* node, float nodeX, float nodeY, engine::Node* layer, float cornerX, float cornerY,
                   float offsetX, float offsetY)
{
    LayoutUtil::layout(node, nodeX, nodeY, layer, cornerX, cornerY, true, offsetX, offsetY);
}

} // namespace

HallLayer* HallLayer::create()
{
    return engine::createWith(new HallLayer(), [](HallLayer& layer) { return layer.init(); });
}

HallLayer::~HallLayer()
{
    // The observers hold a bare pointer to this layer, so none may outlive it, even if onExit has
    // not run.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool HallLayer::init()
{
    // layout and the later steps use the parts without null checks, so they run only after
    // initItems has succeeded.
    if (!MainLayer::init() || !initItems()) {
        return false;
    }
    layout();
    // Has to come before registToAutoShow, which asks the manager for its dialogs by id.
    HallDialogManager::getInstance()->initDialog(this);
    registToAutoShow();
    setPromotionBtn();
    refresh30MinOfferShining();
    return true;
}

bool HallLayer::initItems()
{
    ResourceManager* resources = ResourceManager::getInstance();
    const engine::Size size = getContentSize();
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    // Makes a button callback for one dialog id. The manager pointer and the id are copied into
    // it, because it runs long after this function has returned.
    auto opener = [dialogs](int id) { return [dialogs, id](engine::Ref*) { dialogs->showDialog(id); }; };

    background_ = resources->createSprite(this, hallscene::HALL_BG);
    guideShade_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::loginscene::BLACK, size.width,
                                                 size.height, engine::Rect(1, 1, 1, 1));
    userInfoNode_ = UserInfoNode::create(opener(HALL_DIALOG_USER_INFO));
    missionBtn_ = BaseButton::create(gamescene::topui_a::TOPUI_A_01, gamescene::TOPUI_B, opener(HALL_DIALOG_MISSION),
                                     hallscene::TOPUI_TASK, 0, engine::Size());
    friendBtn_ = BaseButton::create(gamescene::topui_a::TOPUI_A_01, gamescene::TOPUI_B, opener(HALL_DIALOG_FRIEND),
                                    hallscene::TOPUI_FRIEND, 0, engine::Size());
    settingBtn_ = BaseButton::create(gamescene::topui_a::TOPUI_A_01, gamescene::TOPUI_B, opener(HALL_DIALOG_SETTING),
                                     gamescene::TOPUI_SETTING, 0, engine::Size());
    topMenu_ = VespraUtil::createMenu(size);
    // The last argument is the room for the count: in a window 1920 units wide it is 1920 - 804 =
    // 1116.
    storeBtnNode_ = StoreBtnNode::create(1, 1, opener(HALL_DIALOG_STORE), size.width - STORE_COUNT_MARGIN);
    coinNode_ = NumberChangableNode::create();
    promotionNode_ = PromotionNode::create();
    discountShining_ = ShiningNode::create(hallscene::shining::DISCOUNT);
    missionShining_ = ShiningNode::create(hallscene::shining::MISSION);
    giftShining_ = ShiningNode::create(hallscene::shining::GIFT);
    messageShining_ = ShiningNode::create(hallscene::shining::MESSAGE);
    deskSelectListTab_ = DeskSelectListTab::create();
    playNowLoading_ = PlayNowLoading::create();
    // All the parts are tested before the first one is used, so a single missing part fails the
    // whole layer. The pointers are only compared with null here, which is why void pointers will
    // do.
    for (const void* part : std::initializer_list<const void*>{
             background_, guideShade_, userInfoNode_, missionBtn_, friendBtn_, settingBtn_, topMenu_,
             storeBtnNode_, coinNode_, promotionNode_, discountShining_, missionShining_, giftShining_,
             messageShining_, deskSelectListTab_, playNowLoading_}) {
        if (part == nullptr) {
            return false;
        }
    }
    // Set before the first value, so that a label update caused by that value already reaches the
    // store button.
    coinNode_->setUpdateLabelCallback(this, &HallLayer::coinNumChangeCallback);
    // The layer is looked up when a lesson starts, so the strip keeps no pointer to it.
    deskSelectListTab_->setLessonParent([] { return HallManager::getInstance()->getHallLayer(); });
    coinNode_->setValue(userCoin(), false);
    guideShade_->setOpacity(kShadeOpacity);
    guideShade_->setVisible(false);
    // With the three buttons in one menu, guide mode can turn them off with a single call on the
    // menu.
    topMenu_->addChild(missionBtn_);
    topMenu_->addChild(friendBtn_);
    topMenu_->addChild(settingBtn_);
    // Siblings of equal z draw in the order they are added. The shade therefore comes after the
    // panel and buttons it darkens, and before the table list, which stays bright above it.
    for (engine::Node* child : std::initializer_list<engine::Node*>{
             background_, userInfoNode_, topMenu_, storeBtnNode_, coinNode_, promotionNode_, discountShining_,
             missionShining_, giftShining_, messageShining_, guideShade_, deskSelectListTab_}) {
        addChild(child);
    }
    // The higher z keeps the overlay above all the parts added in the loop.
    addChild(playNowLoading_, OVERLAY_Z);
    return true;
}

void HallLayer::layout()
{
    LayoutUtil::fitScreenCut(background_);
    LayoutUtil::layoutParentCenter(background_);
    placeOnCorner(userInfoNode_, 0, 0.5f, this, 0, 1, USER_PANEL_X, TOP_ROW_Y);
    LayoutUtil::layoutParentCenter(topMenu_);
    placeOnCorner(settingBtn_, 1, 0.5f, topMenu_, 1, 1, SETTINGS_X, TOP_ROW_Y);
    // The row is built leftwards from the settings button, so each button needs its right-hand
    // neighbour placed first. The gap is negated because the offset runs to the left.
    LayoutUtil::layoutLeft(friendBtn_, settingBtn_, -TOP_BUTTON_GAP, 0);
    LayoutUtil::layoutLeft(missionBtn_, friendBtn_, -TOP_BUTTON_GAP, 0);
    placeStoreBtn();
    placeOnCorner(promotionNode_, 1, 0.5f, this, 1, 1, PROMOTION_X, TOP_ROW_Y);
    placeOnCorner(discountShining_, 0.5f, 0.5f, this, 0, 1, DISCOUNT_BADGE_X, BADGE_Y);
    placeOnCorner(giftShining_, 0.5f, 0.5f, this, 1, 1, GIFT_BADGE_X, BADGE_Y);
    // The message and gift badges share one spot, which works because checkShining shows at most
    // one of them.
    LayoutUtil::layoutCenter(messageShining_, giftShining_);
    // Apart as the top buttons are: the gap between the two, which puts it over the missions button.
    LayoutUtil::layoutLeft(missionShining_, giftShining_, -MISSION_BADGE_GAP, 0);
    LayoutUtil::layoutParentCenter(guideShade_);
    LayoutUtil::layoutParentCenter(deskSelectListTab_, 0, TABLE_LIST_Y);
    LayoutUtil::layoutParentCenter(playNowLoading_);
}

void HallLayer::placeStoreBtn()
{
    placeOnCorner(storeBtnNode_, 0, 0.5f, this, 0, 1, STORE_X, TOP_ROW_Y);
}

void HallLayer::coinNumChangeCallback(void* value)
{
    // The counter must pass the address of an int64_t; the cast has no way to check it.
    storeBtnNode_->setCoin(*static_cast<int64_t*>(value));
    // The button is placed again by its left edge, in case the new count has changed its width.
    placeStoreBtn();
}

void HallLayer::registToAutoShow()
{
    HallAutoShowManager* autoShow = HallAutoShowManager::getInstance();
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    for (int id : {HALL_DIALOG_LOGIN_REWARD, HALL_DIALOG_POST, HALL_DIALOG_BANKRUPTCY}) {
        autoShow->registToAutoShow(id, dialogs->getDialog(id));
    }
    autoShow->registToAutoShow(AUTO_SHOW_OFFER_WALL, nullptr);
    // Never queued: registered so that the queue waits while one of them is open.
    for (int id : {HALL_DIALOG_USER_INFO, HALL_DIALOG_HEAD_SELECT, HALL_DIALOG_STORE}) {
        autoShow->registToAutoShow(id, dialogs->getDialog(id));
    }
}

void HallLayer::onEnter()
{
    MainLayer::onEnter();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    using Payload = engine::NotificationCenter::Payload;
    // Added on each entry and removed in onExit, so a second entry does not handle a message
    // twice.
    center->addObserver(this, [this](const Payload& payload) { minaConnectFailed(payload); },
                        Messages::MINA_CONNECT_ERROR);
    center->addObserver(this, [this](const Payload& payload) { iconUploadSuccess(payload); },
                        Messages::ICON_UPLOAD_SUCCESS);
    center->addObserver(this, [this](const Payload& payload) { iconUploadFailed(payload); },
                        Messages::ICON_UPLOAD_FAILED);
    center->addObserver(this, [this](const Payload& payload) { iconSaveSuccess(payload); },
                        Messages::ICON_SAVE_SUCCESS);
    FlagModel::getInstance()->onResume();
    // The badges are worked out afresh, since messages, gifts or missions can have changed while
    // the lobby was away.
    checkShining();
}

void HallLayer::onExit()
{
    // onEnter does not schedule the update again; that waits for startVisit.
    unscheduleUpdate();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    MainLayer::onExit();
}

void HallLayer::showFinished()
{
    HallManager* hall = HallManager::getInstance();
    // Called first, because the branch below reads the tip flag.
    hall->checkNeedTipEditUserInfo();
    if (!GameModel::getInstance()->getFinishFantasyTutorial()) {
        // The user-info dialog enters guide mode when it closes after the name tip.
        if (!hall->getNeedTipEditUserInfo() ||
            LocalDataManager::getInstance()->readLoginType() == kLoginTypeFacebook) {
            guideFantasyland();
        }
        return;
    }
    startVisit();
}

void HallLayer::startVisit()
{
    // Reached from showFinished, or from leaveGuideFantasyland when the visit began in guide mode.
    scheduleUpdate();
    HallManager::getInstance()->checkPoster();
    checkNeedLoadAfterDesk();
    checkBankruptcy();
}

void HallLayer::update(float)
{
    MissionModel::getInstance()->updata();
    // The pop-up queue runs before the coin check, so a dialog that opens in this frame already
    // holds the chip animation back.
    HallAutoShowManager::getInstance()->update();
    checkCoinNeedChange();
    checkNotificationDialog();
    PrivateRoomManager::getInstance()->checkPrivateInvite();
}

void HallLayer::onKeyReleased(engine::KeyCode key)
{
    if (key != engine::KeyCode::BACK) {
        return;
    }
    // The back key offers to leave the app only when nothing covers the lobby. With a dialog, the
    // overlay, a notice or a lesson showing, it does nothing here.
    if (isVisible() && !HallDialogManager::getInstance()->hasDialogVisible() && !isPlayNowLoadingVisible() &&
        !notificationIsVisible() && !TutorialManager::getInstance()->isVisible()) {
        OSUtil::showExit();
    }
}

void HallLayer::refreshUserInfo()
{
    // The count jumps straight to the new value, unlike changeUserCoinNum, which leaves it to a
    // later animation.
    coinNode_->setValue(userCoin(), false);
    userInfoNode_->refreshUserInfo();
    if (UserInfoDialog* dialog = HallDialogManager::getInstance()->getUserInfoDialog()) {
        dialog->refreshUserInfo();
    }
    HallDialogManager::getInstance()->changeUserCoinNum();
}

void HallLayer::changeUserCoinNum()
{
    // Only marks the change, so several changes under an open dialog end in one animation: from
    // 500 to 700 and then 650, the counter runs once, to 650. The dialogs are told at once.
    setCoinNeedChange(true);
    HallDialogManager::getInstance()->changeUserCoinNum();
}

void HallLayer::changeUserName()
{
    // The manager can return null for this dialog; the user panel is updated either way.
    if (UserInfoDialog* dialog = HallDialogManager::getInstance()->getUserInfoDialog()) {
        dialog->setName();
    }
    userInfoNode_->setName();
}

void HallLayer::changeUserIcon()
{
    if (UserInfoDialog* dialog = HallDialogManager::getInstance()->getUserInfoDialog()) {
        dialog->setHeadIcon();
    }
    userInfoNode_->setHeadIcon();
}

void HallLayer::checkShining()
{
    // New friends and messages take precedence over gifts: with both a new message and an unopened
    // gift, only the message badge shows.
    if (FriendModel::getInstance()->hasNewAddFriend() || MessageModel::getInstance()->hasNewMsg()) {
        messageShining_->show();
        giftShining_->hide();
    } else {
        messageShining_->hide();
        if (FriendModel::getInstance()->hasNotOpenGift()) {
            giftShining_->show();
        } else {
            giftShining_->hide();
        }
    }
    bool claimable = false;
    for (int list : kMissionLists) {
        // An index of 0 is a claimable reward too, hence the test for 0 or more. Once one list has
        // a reward, the remaining lists are not asked.
        claimable = claimable || MissionModel::getInstance()->firstEnableRewardIndex(list) >= 0;
    }
    if (claimable) {
        missionShining_->show();
    } else {
        missionShining_->hide();
    }
}

void HallLayer::refresh30MinOfferShining()
{
    if (StoreModel::getInstance()->getClientShow30MinOffer()) {
        discountShining_->show();
    } else {
        discountShining_->hide();
    }
}

void HallLayer::setPromotionBtn()
{
    promotionNode_->showPromotion(StoreModel::getInstance()->getPromotionType());
}

void HallLayer::showPlayNowLoading(bool show)
{
    if (show) {
        playNowLoading_->show();
    } else {
        playNowLoading_->hide();
    }
}

bool HallLayer::isPlayNowLoadingVisible() const
{
    return playNowLoading_->isVisible();
}

void HallLayer::joinDeskFailed()
{
    if (isPlayNowLoadingVisible()) {
        playNowLoading_->hide();
    }
}

void HallLayer::guideFantasyland()
{
    // Each control is locked by its own switch, while the table list stays live and filters
    // touches itself. Whatever is locked here has to be unlocked in leaveGuideFantasyland.
    guideShade_->setVisible(true);
    topMenu_->setEnabled(false);
    userInfoNode_->setTouchEnable(false);
    storeBtnNode_->setEnable(false);
    promotionNode_->setTouchEnable(false);
    deskSelectListTab_->guideFantasyland();
}

void HallLayer::leaveGuideFantasyland()
{
    // Without this test, a call on a visit already under way would run startVisit and its checks a
    // second time.
    if (!deskSelectListTab_->isGuideMode()) {
        return;
    }
    guideShade_->setVisible(false);
    topMenu_->setEnabled(true);
    userInfoNode_->setTouchEnable(true);
    storeBtnNode_->setEnable(true);
    promotionNode_->setTouchEnable(true);
    // Clears the flag tested above, so a repeated call returns early.
    deskSelectListTab_->leaveGuideMode();
    startVisit();
}

void HallLayer::checkNeedLoadAfterDesk()
{
    HallManager* hall = HallManager::getInstance();
    if (hall->getNeedLoadAfterDesk()) {
        GameModel::getInstance()->loadAfterDesk();
        // Cleared along with the load, so later visits do not load again until the flag is set
        // anew.
        hall->setNeedLoadAfterDesk(false);
    }
}

void HallLayer::checkBankruptcy()
{
    const User* record = user();
    // The comparison is strict: with a minimum of 1000, a user with 999 chips qualifies and one
    // with 1000 does not. The left count must also be above zero.
    if (record != nullptr && record->getCoin() < ConfigModel::getInstance()->getEnterGameMinCoin() &&
        record->getBankruptcyLeftCount() > 0) {
        // This only queues the dialog; the queue is worked from update, which startVisit has
        // scheduled by now.
        HallAutoShowManager::getInstance()->addAutoShowTask(HALL_DIALOG_BANKRUPTCY);
    }
}

void HallLayer::checkCoinNeedChange()
{
    // While a dialog is visible the flag stays set and the test repeats each frame. The balance is
    // read when the animation starts, so it is the latest one.
    if (coinNeedChange_ && !HallDialogManager::getInstance()->hasDialogVisible()) {
        coinNode_->setValue(userCoin(), true);
        coinNeedChange_ = false;
    }
}

// A notice taken while the message box is still open restyles the open box.
void HallLayer::checkNotificationDialog()
{
    HallManager* hall = HallManager::getInstance();
    const int type = hall->getFrontNotification();
    // -1 means that no notice is waiting. At most one is taken per frame, and the queue moves on
    // only after it has been shown.
    if (type != -1) {
        showNotification(type);
        hall->frontNotificationProceed();
    }
}

void HallLayer::minaConnectFailed(const engine::NotificationCenter::Payload&)
{
    HallManager::getInstance()->enterDeskFailed();
    // Shown directly and not through the queue, so it appears even in guide mode, when update is
    // not running.
    showNotification(NOTICE_NETWORK_ERROR);
}

void HallLayer::iconUploadSuccess(const engine::NotificationCenter::Payload&)
{
    showPlayNowLoading(false);
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    // The cast gives null when the manager has no such dialog, and the refresh is then skipped.
    if (auto* headSelect = dynamic_cast<HeadSelectDialog*>(dialogs->getDialog(HALL_DIALOG_HEAD_SELECT))) {
        headSelect->refreshCustomIcon(user() != nullptr ? user()->getIcon() : std::string());
    }
    changeUserIcon();
    // Hidden last, after the dialog and the user panel have taken the new icon.
    dialogs->hideDialog(HALL_DIALOG_HEAD_SELECT);
}

void HallLayer::iconUploadFailed(const engine::NotificationCenter::Payload&)
{
    // The overlay goes before the notice is shown. The head-select dialog is not closed, unlike
    // after a success.
    showPlayNowLoading(false);
    showNotification(NOTICE_NETWORK_ERROR);
}

void HallLayer::iconSaveSuccess(const engine::NotificationCenter::Payload&)
{
    if (auto* headSelect =
            dynamic_cast<HeadSelectDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_HEAD_SELECT))) {
        // The overlay is left alone here; the upload's success or failure hides it.
        headSelect->saveCustomIconDelay();
    }
}
