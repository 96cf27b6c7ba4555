#pragma once

#include "common/MainLayer.h"

class PlayNowLoading;
class PromotionNode;

// The lobby screen. Once its entrance has finished it shows the lobby's queued notices, one per
// frame, except in guide mode (the Fantasyland lesson unfinished).
class HallLayer : public MainLayer {
public:
    static HallLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void showFinished() override;
    void update(float dt) override;

    void showPlayNowLoading(bool show);
    bool isPlayNowLoadingVisible() const;
    // A table join failed: the overlay goes.
    void joinDeskFailed();

    void checkNeedLoadAfterDesk();
    void checkNotificationDialog();
    // The game server of a table being joined could not be reached.
    void minaConnectFailed(const engine::NotificationCenter::Payload& payload);

    // The user's name and avatar re-shown from the user record.
    void changeUserName();
    void changeUserIcon();
    void setPromotionBtn();
    // The avatar upload's outcome and the picker's saved photo.
    void iconUploadSuccess();
    void iconUploadFailed();
    void iconSaveSuccess();

    PlayNowLoading* getPlayNowLoading() const { return playNowLoading_; }
    PromotionNode* getPromotionNode() const { return promotionNode_; }

protected:
    HallLayer() = default;

private:
    PlayNowLoading* playNowLoading_ = nullptr; // child, z 2
    PromotionNode* promotionNode_ = nullptr;   // child
};
