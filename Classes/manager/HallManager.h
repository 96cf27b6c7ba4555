#pragma once

#include <deque>

class HallLayer;

// The lobby's controller and the one door from the rest of the system to the lobby screen. Its
// forwards do nothing while no lobby screen exists; the notice queue lives for the whole process.
class HallManager {
public:
    static HallManager* getInstance();

    HallManager(const HallManager&) = delete;
    HallManager& operator=(const HallManager&) = delete;

    // Set when the user left a table: the lobby reloads its after-table data when shown again.
    virtual bool getNeedLoadAfterDesk() const { return needLoadAfterDesk_; }
    virtual void setNeedLoadAfterDesk(bool value) { needLoadAfterDesk_ = value; }
    // Set by a first guest login: the lobby asks the user to edit the name.
    virtual bool getNeedTipEditUserInfo() const { return needTipEditUserInfo_; }
    virtual void setNeedTipEditUserInfo(bool value) { needTipEditUserInfo_ = value; }

    void changeUserName();
    void changeUserIcon();
    void changeUserCoinNum();
    // After-table forwards to the lobby screen.
    void refreshUserInfo();
    void showRateNotification();
    void checkLevelUpReward();
    // The friends, gift and mission badges follow the models.
    void checkShining();
    // The offer light follows the running thirty-minute offer; the promotion button the promotion type.
    void refresh30MinOfferShining();
    void setPromotionBtn();

    void initManager();
    void rate();
    void logout();
    // The Facebook login was closed: login type none, saved externally, back to the login screen.
    void facebookLogoutSucceed();

    // Message-box notice types waiting for the lobby, which shows one per frame.
    void addNotification(int type);
    // The oldest queued type, or -1.
    int getFrontNotification() const;
    void frontNotificationProceed();

    // The lobby screen and its message box. The layer is kept
    // with a reference until quit forgets it.
    HallLayer* getHallLayer();
    void quit();
    // The lobby layer exists and its message box is visible; the dialogs' back-key rule asks it.
    bool notificationIsVisible() const;

    // The join-table overlay.
    void showPlayNowLoading(bool show);
    bool isPlayNowLoadingVisible() const;
    // Reasons of joinDeskFailed; any other reason comes without a notice.
    static constexpr int JOIN_FAILED_IN_DESK = 0;
    static constexpr int JOIN_FAILED_MONEY = 1;
    static constexpr int JOIN_FAILED_OTHER = 2;
    // A table join the lobby started has failed.
    void joinDeskFailed(int reason);
    // Undoes the join attempt of the current game mode.
    void enterDeskFailed();
    // The game server refused the table for the user's chips.
    void moneyNotEnouthEnterGame();

private:
    HallManager() = default;
    virtual ~HallManager() = default;

    bool needLoadAfterDesk_ = false;
    bool needTipEditUserInfo_ = false;
    HallLayer* hallLayer_ = nullptr;
    std::deque<int> notifications_;
};
