// The part of the login controller that makes and drives the login screen: it stands on the screens,
// so it is built with them.
#include "manager/LoginManager.h"

#include "login/LoginLayer.h"
#include "model/LoginModel.h"

LoginLayer* LoginManager::createLoginLayer()
{
    LoginLayer* layer = LoginLayer::create();
    if (layer != nullptr) {
        layer->retain();
    }
    if (loginLayer_ != nullptr) {
        loginLayer_->release();
    }
    loginLayer_ = layer;
    return loginLayer_;
}

LoginLayer* LoginManager::getLoginLayer()
{
    return loginLayer_ != nullptr ? loginLayer_ : createLoginLayer();
}

void LoginManager::loginContinue()
{
    if (loginLayer_ == nullptr) {
        return;
    }
    loginLayer_->startLoading();
    LoginModel::getInstance()->loginByFB(true);
}

void LoginManager::loginStop()
{
    if (loginLayer_ != nullptr) {
        loginLayer_->loginFailed();
    }
}
