// The part of the lobby controller that makes and forgets the lobby screen: it stands on the
// screens, so it is built with them.
#include "manager/HallManager.h"

#include "hall/HallLayer.h"

HallLayer* HallManager::getHallLayer()
{
    if (hallLayer_ == nullptr) {
        hallLayer_ = HallLayer::create();
        if (hallLayer_ != nullptr) {
            hallLayer_->retain();
            HallLayer* layer = hallLayer_;
            lobbyNotificationVisible_ = [layer] { return layer->notificationIsVisible(); };
        }
    }
    return hallLayer_;
}

void HallManager::quit()
{
    if (hallLayer_ == nullptr) {
        return;
    }
    lobbyNotificationVisible_ = nullptr;
    hallLayer_->stopAllActions();
    hallLayer_->release();
    hallLayer_ = nullptr;
}
