#pragma once

#include "common/NotificationDialog.h"
#include "engine/Layer.h"
#include "engine/NotificationCenter.h"

class CloseOperatorLayer;

// The base of the four screen layers: each owns one message box (z 100) and one screen-wide input
// blocker (z 101), and shows the standard notices of the server layer while it is in the running
// scene.
class MainLayer : public engine::Layer {
public:
    static constexpr int NOTIFICATION_Z = 100;
    static constexpr int BLOCKER_Z = 101;

    ~MainLayer() override;
    // A screen's own init calls this first.
    bool init() override;
    // A screen that overrides these calls MainLayer's onEnter first and its onExit last.
    void onEnter() override;
    void onExit() override;

    // The screen's entrance (a replacement or a slide) has finished.
    virtual void showFinished();

    // false shows the input blocker, so the whole screen ignores touches.
    void setEnableOperator(bool enable);
    void showNotification(int type);
    bool notificationIsVisible() const { return notification_ != nullptr && notification_->isVisible(); }

    void networkError(const engine::NotificationCenter::Payload& payload);
    void forceUpdate(const engine::NotificationCenter::Payload& payload);
    void serverInvalid(const engine::NotificationCenter::Payload& payload);
    void sessionInvalid(const engine::NotificationCenter::Payload& payload);
    void customNotification(const engine::NotificationCenter::Payload& payload);

    NotificationDialog* getNotificationDialog() const { return notification_; }
    CloseOperatorLayer* getInputBlocker() const { return inputBlocker_; }

protected:
    MainLayer() = default;

    void initItems();
    void layout();

private:
    void addObservers();

    NotificationDialog* notification_ = nullptr;  // child, z 100
    CloseOperatorLayer* inputBlocker_ = nullptr;  // child, z 101
};
