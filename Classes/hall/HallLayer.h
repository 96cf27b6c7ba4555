#pragma once

#include "common/MainLayer.h"

class PlayNowLoading;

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

    PlayNowLoading* getPlayNowLoading() const { return playNowLoading_; }

protected:
    HallLayer() = default;

private:
    PlayNowLoading* playNowLoading_ = nullptr; // child, z 2
};
