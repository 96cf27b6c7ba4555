#pragma once

#include <deque>
#include <functional>

#include "manager/LobbyControl.h"
#include "model/LobbyEvents.h"

class BaseDialog;
class HallLayer;
class LevelUpData;
class LobbyScreen;
class PosterData;

// The lobby's controller and the one door from the rest of the system to the lobby screen. Its
// forwards do nothing while no lobby screen exists; the notice queue lives for the whole process.
class HallManager : public LobbyEvents, public LobbyControl {
public:
    // Seconds since the last rate prompt before it may show again.
    static constexpr int RATE_INTERVAL = 259200;
    // How long a logout waits for the Facebook bridge before it finishes locally.
    static constexpr float LOGOUT_WAIT_SECONDS = 10;

    using ScreenBuilder = std::function<LobbyScreen*()>;
    using QuitHook = std::function<void()>;
    using LevelUpFiller = std::function<void(BaseDialog* dialog, const LevelUpData* record)>;
    using PosterFiller = std::function<void(BaseDialog* dialog, const PosterData& poster)>;

    static HallManager* getInstance();

    // Set by the app's start: how the lobby screen is made, what else leaving the lobby forgets
    // (the lessons), and how the level-up and poster dialogs take their data.
    static void setScreenBuilder(ScreenBuilder builder);
    static void setOnQuit(QuitHook hook);
    static void setLevelUpFiller(LevelUpFiller filler);
    static void setPosterFiller(PosterFiller filler);

    HallManager(const HallManager&) = delete;
    HallManager& operator=(const HallManager&) = delete;

    // Set when the user left a table: the lobby reloads its after-table data when shown again.
    virtual bool getNeedLoadAfterDesk() const { return needLoadAfterDesk_; }
    virtual void setNeedLoadAfterDesk(bool value) { needLoadAfterDesk_ = value; }
    // Set by a first guest login: the lobby asks the user to edit the name.
    virtual bool getNeedTipEditUserInfo() const { return needTipEditUserInfo_; }
    virtual void setNeedTipEditUserInfo(bool value) { needTipEditUserInfo_ = value; }
    // A poster went to the poster dialog in this process run; nothing clears it.
    virtual bool getHasShowPoster() const { return hasShowPoster_; }
    virtual void setHasShowPoster(bool value) { hasShowPoster_ = value; }

    void initManager();
    // Makes the lobby layer on first use; the layer is kept with a reference until quit forgets it.
    HallLayer* getHallLayer();
    // The lobby is left: its layer, pop-up queue and dialog registry are forgotten.
    void quit();

    void refreshUserInfo() override;
    void changeUserCoinNum() override;
    void changeUserName() override;
    void changeUserIcon() override;
    // The friends, gift and mission badges follow the models.
    void checkShining() override;
    void refresh30MinOfferShining() override;
    void setPromotionBtn() override;
    // The join-table overlay.
    void showPlayNowLoading(bool show) override;
    bool isPlayNowLoadingVisible() const override;
    // The lobby layer exists and its message box is visible; the dialogs' back-key rule asks it.
    bool notificationIsVisible() const;
    void guideFantasyland();
    // A finished Fantasyland lesson that seated nobody: the lobby works as on any visit.
    void leaveGuideFantasyland();

    // Message-box notice types waiting for the lobby, which shows one per frame.
    void addNotification(int type) override;
    void suggestUpdate() override;
    // The oldest queued type, or -1.
    int getFrontNotification() const;
    void frontNotificationProceed();

    // A table join the lobby started has failed; reasons in LobbyEvents, any other one comes
    // without a notice.
    void joinDeskFailed(int reason) override;
    // Undoes the join attempt of the current game mode.
    void enterDeskFailed();
    // The game server refused the table for the user's chips.
    void moneyNotEnouthEnterGame();

    void checkNeedTipEditUserInfo();
    void checkLevelUpReward() override;
    void showRateNotification() override;
    void rate();
    void checkPoster();
    void showLogoutNotification();
    // Overlay on, Facebook logout; the session-closed callback, or the end of the wait, returns to login.
    void logout();
    // The Facebook login was closed: login type none, saved externally, back to the login screen.
    void facebookLogoutSucceed();

private:
    HallManager();
    virtual ~HallManager() = default;

    bool needLoadAfterDesk_ = false;
    bool needTipEditUserInfo_ = false;
    bool hasShowPoster_ = false;
    LobbyScreen* hallLayer_ = nullptr;
    std::deque<int> notifications_;
};
