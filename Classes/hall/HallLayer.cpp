#include "hall/HallLayer.h"

#include "common/NotificationDialog.h"
#include "hall/HeadSelectDialog.h"
#include "hall/PlayNowLoading.h"
#include "hall/PromotionNode.h"
#include "hall/UserInfoDialog.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/GameModel.h"
#include "model/StoreModel.h"
#include "model/UserModel.h"
#include "resources/Messages.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kOverlayZ = 2;

} // namespace

HallLayer* HallLayer::create()
{
    auto* layer = new HallLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HallLayer::init()
{
    if (!MainLayer::init()) {
        return false;
    }
    promotionNode_ = PromotionNode::create();
    if (promotionNode_ != nullptr) {
        addChild(promotionNode_);
        LayoutUtil::layout(promotionNode_, 1, 0.5f, this, 1, 1, true, -268, -72);
    }
    playNowLoading_ = PlayNowLoading::create();
    if (playNowLoading_ != nullptr) {
        addChild(playNowLoading_, kOverlayZ);
        LayoutUtil::layoutParentCenter(playNowLoading_);
    }
    HallDialogManager::getInstance()->initDialog(this);
    setPromotionBtn();
    return true;
}

void HallLayer::changeUserName()
{
    if (UserInfoDialog* info = HallDialogManager::getInstance()->getUserInfoDialog()) {
        info->setName();
    }
}

void HallLayer::changeUserIcon()
{
    if (UserInfoDialog* info = HallDialogManager::getInstance()->getUserInfoDialog()) {
        info->setHeadIcon();
    }
}

void HallLayer::setPromotionBtn()
{
    if (promotionNode_ != nullptr) {
        promotionNode_->showPromotion(StoreModel::getInstance()->getPromotionType());
    }
}

void HallLayer::iconUploadSuccess()
{
    showPlayNowLoading(false);
    auto* dialog = dynamic_cast<HeadSelectDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_HEAD_SELECT));
    User* record = UserModel::getInstance()->getUser();
    if (dialog != nullptr && record != nullptr) {
        dialog->refreshCustomIcon(record->getIcon());
    }
    changeUserIcon();
    HallDialogManager::getInstance()->hideDialog(HALL_DIALOG_HEAD_SELECT);
}

void HallLayer::iconUploadFailed()
{
    showPlayNowLoading(false);
    showNotification(NOTICE_NETWORK_ERROR);
}

void HallLayer::iconSaveSuccess()
{
    if (auto* dialog =
            dynamic_cast<HeadSelectDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_HEAD_SELECT))) {
        dialog->saveCustomIconDelay();
    }
}

void HallLayer::onEnter()
{
    MainLayer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](const engine::NotificationCenter::Payload& payload) { minaConnectFailed(payload); },
        Messages::MINA_CONNECT_ERROR);
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, [this](const engine::NotificationCenter::Payload&) { iconUploadSuccess(); },
                        Messages::ICON_UPLOAD_SUCCESS);
    center->addObserver(this, [this](const engine::NotificationCenter::Payload&) { iconUploadFailed(); },
                        Messages::ICON_UPLOAD_FAILED);
    center->addObserver(this, [this](const engine::NotificationCenter::Payload&) { iconSaveSuccess(); },
                        Messages::ICON_SAVE_SUCCESS);
}

void HallLayer::onExit()
{
    unscheduleUpdate();
    MainLayer::onExit();
}

void HallLayer::showFinished()
{
    // Guide mode: nothing but the lesson's entry runs on this visit.
    if (!GameModel::getInstance()->getFinishFantasyTutorial()) {
        return;
    }
    scheduleUpdate();
    checkNeedLoadAfterDesk();
}

void HallLayer::update(float)
{
    checkNotificationDialog();
}

void HallLayer::showPlayNowLoading(bool show)
{
    if (playNowLoading_ == nullptr) {
        return;
    }
    if (show) {
        playNowLoading_->show();
    } else {
        playNowLoading_->hide();
    }
}

bool HallLayer::isPlayNowLoadingVisible() const
{
    return playNowLoading_ != nullptr && playNowLoading_->isVisible();
}

void HallLayer::joinDeskFailed()
{
    if (isPlayNowLoadingVisible()) {
        playNowLoading_->hide();
    }
}

void HallLayer::checkNeedLoadAfterDesk()
{
    HallManager* hall = HallManager::getInstance();
    if (hall->getNeedLoadAfterDesk()) {
        GameModel::getInstance()->loadAfterDesk();
        hall->setNeedLoadAfterDesk(false);
    }
}

void HallLayer::checkNotificationDialog()
{
    HallManager* hall = HallManager::getInstance();
    const int type = hall->getFrontNotification();
    if (type != -1) {
        showNotification(type);
        hall->frontNotificationProceed();
    }
}

void HallLayer::minaConnectFailed(const engine::NotificationCenter::Payload&)
{
    HallManager::getInstance()->enterDeskFailed();
    showNotification(NOTICE_NETWORK_ERROR);
}
