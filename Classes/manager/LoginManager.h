#pragma once

#include <functional>

class LoginLayer;

// The login flow's controller, as far as the web-service road needs it.
class LoginManager {
public:
    // What the login screen is told; the screen registers itself here.
    struct ScreenHooks {
        std::function<void()> loginFailed;
        std::function<void()> showBindConfirm;
        std::function<void()> loginDataLoaded;
    };

    static LoginManager* getInstance();

    int getTryLoginType() const { return tryLoginType_; }
    void setTryLoginType(int type) { tryLoginType_ = type; }

    void loginFailed();
    void showBindFbConfirmNotification();
    void loginSuccess();
    void loadLoginDataFinish();

    void setScreenHooks(ScreenHooks hooks);

    void initManager();
    void loginContinue();
    void loginStop();

    // The login screen (with the screens, in the app area). The layer is kept with a reference until
    // the next one replaces it.
    LoginLayer* createLoginLayer();
    LoginLayer* getLoginLayer();

    LoginManager(const LoginManager&) = delete;
    LoginManager& operator=(const LoginManager&) = delete;

private:
    LoginManager() = default;

    int tryLoginType_ = 0;
    ScreenHooks hooks_;
    LoginLayer* loginLayer_ = nullptr;
};
