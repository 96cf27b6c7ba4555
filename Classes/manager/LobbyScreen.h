#pragma once

#include "common/MainLayer.h"

class HallLayer;

// The lobby screen as its controller drives it; the lobby layer is one, and the app's start
// registers how to make it.
class LobbyScreen : public MainLayer {
public:
    virtual HallLayer* asHallLayer() = 0;

    virtual void refreshUserInfo() = 0;
    virtual void changeUserCoinNum() = 0;
    virtual void changeUserName() = 0;
    virtual void changeUserIcon() = 0;
    virtual void checkShining() = 0;
    virtual void refresh30MinOfferShining() = 0;
    virtual void setPromotionBtn() = 0;
    virtual void showPlayNowLoading(bool show) = 0;
    virtual bool isPlayNowLoadingVisible() const = 0;
    virtual void joinDeskFailed() = 0;
    virtual void guideFantasyland() = 0;
    virtual void leaveGuideFantasyland() = 0;
};
