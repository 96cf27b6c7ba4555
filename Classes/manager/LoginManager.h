#pragma once

#include <functional>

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

    LoginManager(const LoginManager&) = delete;
    LoginManager& operator=(const LoginManager&) = delete;

private:
    LoginManager() = default;

    int tryLoginType_ = 0;
    ScreenHooks hooks_;
};
