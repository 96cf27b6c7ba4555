#pragma once

#include <functional>
#include <memory>

#include "model/LoginEvents.h"

class GeneralRequestTask;
class LoginLayer;
class LoginScreen;

// The login controller: owns the login screen, hears the outcome of the Facebook login and of the
// login request, asks before a Facebook login replaces the guest account, sends the one loading
// batch after a good login and enters the lobby once that batch has been answered.
class LoginManager : public LoginEvents {
public:
    using ScreenBuilder = std::function<LoginScreen*()>;

    static LoginManager* getInstance();
    // How the login screen is made; the app's start sets it. Without it no screen is made.
    static void setScreenBuilder(ScreenBuilder builder);

    LoginManager(const LoginManager&) = delete;
    LoginManager& operator=(const LoginManager&) = delete;

    // The kind of the login now running: 1 guest, 2 Facebook.
    int getTryLoginType() const override { return tryLoginType_; }
    void setTryLoginType(int type) override { tryLoginType_ = type; }

    // Once at start: the Facebook bridge's login listeners.
    void initManager();
    // The held login layer, made when none is held. The layer belongs to the scene graph.
    LoginLayer* getLoginLayer();
    LoginLayer* createLoginLayer();
    // Stops the held layer's actions and forgets it.
    void quit();

    void facebookLoginSucceed();
    void loginFailed() override;
    void showBindFbConfirmNotification() override;
    // "Yes" and "No" of the bind question.
    void loginContinue();
    void loginStop();
    void loginSuccess() override;
    // The one loading batch a good login sends: lobby data, missions, friends, friend requests, gifts,
    // promotion type, messages and unfinished hands.
    static std::unique_ptr<GeneralRequestTask> createLoginDataBatch();
    void loadLoginDataFinish();
    void setBeforeEnterHall();

private:
    LoginManager();
    virtual ~LoginManager();

    int tryLoginType_ = 0;
    LoginScreen* loginLayer_ = nullptr;
};
