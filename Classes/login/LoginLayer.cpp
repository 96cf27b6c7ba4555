/*
 * Lays out the login screen and starts logins from a tap or, when the stored login type asks for
 * it, by itself after a short delay. Each start shows the spinner; guest logins go to LoginModel
 * and Facebook logins to FacebookUtil under a tagged timeout. The outcome comes back through
 * facebookAnswered(), restoreButtons() or loginFailed(), and the last two make the screen usable
 * again.
 */
#include "login/LoginLayer.h"

#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/KeyCode.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "facebook/FacebookUtil.h"
#include "login/LoginLoading.h"
#include "manager/LoginManager.h"
#include "model/LoginModel.h"
#include "resources/Constants.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace loginscene = TextureConstants::image::en::loginscene;

namespace {
// Lowest stored login type that logs in by itself; 0 and 1 wait for a tap.
constexpr int kLoginTypeFacebook = 2;
constexpr float kAutoLoginDelay = 0.5f;
constexpr float kButtonGap = 12;
// Finds the pending timeout again among this layer's actions, so no other action here may use the
// same tag.
constexpr int kFacebookWaitTag = 0x4642;
} // namespace

LoginLayer* LoginLayer::create()
{
    auto* layer = new LoginLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LoginLayer::init()
{
    if (!MainLayer::init()) {
        return false;
    }
    // Must be read before initItems(), which picks the background and the offsets by it.
    ratio_ = Screen::getCurrentScreen()->getScaledDesignedRatio();
    if (!initItems()) {
        return false;
    }
    setKeyboardEnabled(true);
    // This and the auto-login check use the buttons and the spinner unchecked, so both have to
    // follow a successful initItems().
    initBtnVisibility();
    checkNeedAutoLogin();
    return true;
}

bool LoginLayer::initItems()
{
    const bool wide = ratio_ >= Constants::SCENE_LIMIT_RATIO;
    background_ = ResourceManager::getInstance()->createSprite(this, wide ? loginscene::BG_1 : loginscene::BG_2, false);
    guestButton_ = BaseButton::create(loginscene::GUEST_A, loginscene::GUEST_B, [this](engine::Ref*) { guestTapped(); },
                                      engine::Size());
    facebookButton_ = BaseButton::create(loginscene::FACEBOOK_A, loginscene::FACEBOOK_B,
                                         [this](engine::Ref*) { facebookTapped(); }, engine::Size());
    loading_ = LoginLoading::create();
    if (background_ == nullptr || guestButton_ == nullptr || facebookButton_ == nullptr || loading_ == nullptr) {
        return false;
    }
    LayoutUtil::fitScreenCut(background_);
    addChild(background_);
    LayoutUtil::layoutParentCenter(background_);

    // Read after fitScreenCut(), which settles the scale. The offsets below are multiplied by it
    // to stay on the same spot of the picture: at 1.5 the wide offset (116, 64) becomes (174, 96).
    const float s = background_->getScale();
    const engine::Size size = getContentSize();
    menu_ = VespraUtil::createMenu(size);
    menu_->addChild(facebookButton_);
    menu_->addChild(guestButton_);
    addChild(menu_);
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    const engine::Vec2 facebookOffset = wide ? engine::Vec2(116 * s, 64 * s) : engine::Vec2(121 * s, 27 * s);
    facebookButton_->setPosition(centre.x + facebookOffset.x, centre.y + facebookOffset.y);
    // Placed against the Facebook button, so that one needs its position first.
    LayoutUtil::layoutBottom(guestButton_, facebookButton_, 0, -kButtonGap);

    addChild(loading_);
    const engine::Vec2 loadingOffset = wide ? engine::Vec2(38 * s, 23 * s) : engine::Vec2(38 * s, -20 * s);
    loading_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    loading_->setPosition(centre.x + loadingOffset.x, centre.y + loadingOffset.y);
    return true;
}

// Also called by restoreButtons(), so an account marked as bound does not get the guest button
// back after a failed login.
void LoginLayer::initBtnVisibility()
{
    guestButton_->setVisible(!LocalDataManager::getInstance()->readIsBinded());
}

void LoginLayer::checkNeedAutoLogin()
{
    if (LocalDataManager::getInstance()->readLoginType() < kLoginTypeFacebook) {
        return;
    }
    startLoading();
    facebookButton_->setVisible(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kAutoLoginDelay),
                                       engine::CallFunc::create([this] { startFacebookLogin(); })));
}

void LoginLayer::guestTapped()
{
    startLoading();
    guestButton_->setVisible(false);
    facebookButton_->setVisible(false);
    LoginModel::getInstance()->loginAsGuest();
}

void LoginLayer::facebookTapped()
{
    startLoading();
    guestButton_->setVisible(false);
    facebookButton_->setVisible(false);
    startFacebookLogin();
}

// The platform may never answer; the screen must not stay under its spinner for good.
void LoginLayer::startFacebookLogin()
{
    // Drops the wait of an earlier attempt, so that one cannot end the new attempt early.
    stopActionByTag(kFacebookWaitTag);
    engine::Action* wait = runAction(engine::Sequence::create(
        engine::DelayTime::create(FACEBOOK_WAIT_SECONDS),
        engine::CallFunc::create([] { LoginManager::getInstance()->loginFailed(); })));
    wait->setTag(kFacebookWaitTag);
    // Called after the timeout is running and tagged, so even an answer given during this call
    // finds a timer to stop.
    FacebookUtil::getInstance()->login();
}

void LoginLayer::facebookAnswered()
{
    stopActionByTag(kFacebookWaitTag);
}

void LoginLayer::startLoading()
{
    loading_->startLoading();
}

void LoginLayer::restoreButtons()
{
    // A wait left running would report a failure after the buttons are already back.
    stopActionByTag(kFacebookWaitTag);
    loading_->stopLoading();
    initBtnVisibility();
    facebookButton_->setVisible(true);
}

void LoginLayer::loginFailed()
{
    restoreButtons();
    showNotification(NOTICE_NETWORK_ERROR);
}

void LoginLayer::onKeyReleased(engine::KeyCode key)
{
    if (key != engine::KeyCode::BACK) {
        return;
    }
    // The back key asks about leaving the app just when the screen is idle: shown, not loading and
    // with no notice open.
    if (isVisible() && !loading_->isVisible() && !notificationIsVisible()) {
        OSUtil::showExit();
    }
}
