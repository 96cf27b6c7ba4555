#include "hall/HallLayer.h"

#include "common/NotificationDialog.h"
#include "hall/PlayNowLoading.h"
#include "manager/HallManager.h"
#include "model/GameModel.h"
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
    playNowLoading_ = PlayNowLoading::create();
    if (playNowLoading_ != nullptr) {
        addChild(playNowLoading_, kOverlayZ);
        LayoutUtil::layoutParentCenter(playNowLoading_);
    }
    return true;
}

void HallLayer::onEnter()
{
    MainLayer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](const engine::NotificationCenter::Payload& payload) { minaConnectFailed(payload); },
        Messages::MINA_CONNECT_ERROR);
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
