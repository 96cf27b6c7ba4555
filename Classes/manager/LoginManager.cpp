/*
 * Drives a login from the Facebook answer or the guest request to the lobby. A Facebook success
 * goes to the login model; a good login then loads local settings and messages and queues one
 * batch of loading commands, and the answer to that batch prepares the lobby's prompts, drops the
 * login screen and switches to the lobby. The login layer is optional throughout: the steps that
 * touch it check for null first. The singleton must exist and initManager() must have run before
 * login events can arrive.
 */
#include "manager/LoginManager.h"

#include "engine/Log.h"
#include "facebook/FacebookUtil.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallManager.h"
#include "manager/LoginScreen.h"
#include "manager/ScreenSwitch.h"
#include "model/ConfigModel.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/LoginModel.h"
#include "model/MessageModel.h"
#include "model/MissionModel.h"
#include "model/StoreModel.h"
#include "net/GeneralRequestTask.h"
#include "net/RequestController.h"
#include "utils/LocalDataManager.h"
#include "utils/StopAllActUtil.h"

namespace {
constexpr int kLoginTypeGuest = 1;

// Kept in a function-local static, so the builder can be set before the controller itself is made.
LoginManager::ScreenBuilder& screenBuilder()
{
    static LoginManager::ScreenBuilder builder;
    return builder;
}
} // namespace

LoginManager* LoginManager::getInstance()
{
    static LoginManager instance;
    return &instance;
}

void LoginManager::setScreenBuilder(ScreenBuilder builder)
{
    screenBuilder() = std::move(builder);
}

// Building the singleton is what hooks it up to the login model's events and to the request
// controller's two login-data outcomes, so getInstance() has to run before the first login.
LoginManager::LoginManager()
{
    LoginEvents::set(this);
    RequestController::getInstance()->setLoginDataHandlers([this] { loadLoginDataFinish(); }, [this] { loginFailed(); });
}

// At process exit the engine may be gone: the held layer is left as it is.
LoginManager::~LoginManager() = default;

void LoginManager::initManager()
{
    FacebookUtil* facebook = FacebookUtil::getInstance();
    facebook->registerOnLoginSucceedListener([this] { facebookLoginSucceed(); });
    facebook->registerOnLoginFailedListener([this] { loginFailed(); });
}

LoginLayer* LoginManager::getLoginLayer()
{
    return loginLayer_ != nullptr ? loginLayer_->asLoginLayer() : createLoginLayer();
}

LoginLayer* LoginManager::createLoginLayer()
{
    // The old layer is stopped and released first, so at most one login layer is held. When the
    // builder is missing or returns null, the controller is left holding none.
    quit();
    if (!screenBuilder()) {
        engine::Log::print("LoginManager: no login screen builder is set; no login screen");
        return nullptr;
    }
    loginLayer_ = screenBuilder()();
    // Held until forgotten, so a scene torn down without the controller leaves no dangling layer.
    if (loginLayer_ == nullptr) {
        return nullptr;
    }
    loginLayer_->retain();
    return loginLayer_->asLoginLayer();
}

void LoginManager::quit()
{
    // With no layer held this does nothing, so it can be called repeatedly. Actions are stopped
    // before the release because another owner may still keep the layer alive.
    if (loginLayer_ != nullptr) {
        StopAllActUtil::stopAllAct(loginLayer_);
        loginLayer_->release();
    }
    loginLayer_ = nullptr;
}

void LoginManager::facebookLoginSucceed()
{
    if (loginLayer_ != nullptr) {
        loginLayer_->facebookAnswered();
    }
    // This first pass sends false; loginContinue() repeats the call with true once the user has
    // agreed to the bind question.
    LoginModel::getInstance()->loginByFB(false);
}

// Reached from a failed Facebook login, from the request controller's login-data failure and
// through the LoginEvents interface, so it may run while no login layer is held.
void LoginManager::loginFailed()
{
    engine::Log::print("LoginManager: login failed");
    if (loginLayer_ != nullptr) {
        loginLayer_->loginFailed();
    }
}

void LoginManager::showBindFbConfirmNotification()
{
    engine::Log::print("LoginManager: asking before the guest account is replaced");
    if (loginLayer_ != nullptr) {
        loginLayer_->showNotification(NOTICE_BIND_FB_CONFIRM);
    }
}

void LoginManager::loginContinue()
{
    // Without a login screen there was nobody to answer the question, so the login is not carried
    // on.
    if (loginLayer_ == nullptr) {
        return;
    }
    loginLayer_->startLoading();
    LoginModel::getInstance()->loginByFB(true);
}

// Declining is the user's choice, not a failure of the network: no network notice.
void LoginManager::loginStop()
{
    if (loginLayer_ != nullptr) {
        loginLayer_->restoreButtons();
    }
}

void LoginManager::loginSuccess()
{
    ConfigModel* config = ConfigModel::getInstance();
    config->init();
    config->loadLocal();
    MessageModel::getInstance()->readMsgFromLocal();
    // The controller owns queued tasks and deletes each after its reply.
    RequestController::getInstance()->addRequestTask(createLoginDataBatch().release());
}

std::unique_ptr<GeneralRequestTask> LoginManager::createLoginDataBatch()
{
    auto batch = std::make_unique<GeneralRequestTask>(RequestController::BATCH_COMMAND);
    batch->setIsLoginLoadData(true);
    batch->addCommand(GameModel::getInstance()->getLoadBeforeInCommand());
    batch->addCommand(MissionModel::getInstance()->getLoadMissionCommand(0));
    batch->addCommand(FriendModel::getInstance()->getLoadFriendCommand());
    batch->addCommand(FriendModel::getInstance()->getLoadFriendRequestCommand());
    batch->addCommand(FriendModel::getInstance()->getLoadGiftCommand());
    batch->addCommand(StoreModel::getInstance()->getLoadPromotionTypeCommand());
    batch->addCommand(MessageModel::getInstance()->getLoadMessageCommand());
    batch->addCommand(MessageModel::getInstance()->getLoadHandResultCommand());
    return batch;
}

void LoginManager::loadLoginDataFinish()
{
    engine::Log::print("LoginManager: login data loaded, entering the lobby");
    // The prompts are set before the switch, so they are in place when the lobby opens. The login
    // layer is released before the new screen is entered.
    setBeforeEnterHall();
    quit();
    ScreenSwitch::enterHall(SWITCH_TYPE_FROM_RIGHT);
}

void LoginManager::setBeforeEnterHall()
{
    const bool firstLogin = LoginModel::getInstance()->getIsFirstLogin();
    // A first guest login gets the name prompt, and a returning user who has not received the
    // login reward gets the reward dialog. The two exclude each other, and a first Facebook login
    // gets neither.
    if (firstLogin && LocalDataManager::getInstance()->readLoginType() == kLoginTypeGuest) {
        HallManager::getInstance()->setNeedTipEditUserInfo(true);
    }
    if (!GameModel::getInstance()->getHasReveiveLoginReward() && !firstLogin) {
        HallAutoShowManager::getInstance()->addAutoShowTask(HALL_DIALOG_LOGIN_REWARD);
    }
}
