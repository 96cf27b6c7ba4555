#pragma once

#include "manager/LoginScreen.h"

class BaseButton;
class LoginLoading;

namespace engine {
class Menu;
class Sprite;
} // namespace engine

// The login screen: the background, a guest and a Facebook button, and the spinner. It starts a
// login and waits; the login controller reports the outcome back to it.
class LoginLayer : public LoginScreen {
public:
    // How long a Facebook login may go unanswered before the screen gives up.
    static constexpr float FACEBOOK_WAIT_SECONDS = 30.0f;

    static LoginLayer* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode key) override;

    LoginLayer* asLoginLayer() override { return this; }

    void startLoading() override;
    // Spinner off, buttons back, the network notice.
    void loginFailed() override;
    // Spinner off and buttons back without a notice: the user declined.
    void restoreButtons() override;
    void initBtnVisibility();
    void checkNeedAutoLogin();
    // The Facebook side answered: the screen no longer counts down its wait.
    void facebookAnswered() override;

    BaseButton* getGuestButton() const { return guestButton_; }
    BaseButton* getFacebookButton() const { return facebookButton_; }
    LoginLoading* getLoading() const { return loading_; }
    engine::Sprite* getBackground() const { return background_; }

protected:
    LoginLayer() = default;

private:
    bool initItems();
    void guestTapped();
    void facebookTapped();
    void startFacebookLogin();

    float ratio_ = 0;
    engine::Sprite* background_ = nullptr;
    BaseButton* guestButton_ = nullptr;
    BaseButton* facebookButton_ = nullptr;
    engine::Menu* menu_ = nullptr;
    LoginLoading* loading_ = nullptr;
};
