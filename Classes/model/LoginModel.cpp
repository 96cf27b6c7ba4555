/*
 * Sends guest and Facebook logins through RequestController and turns the answer into a user
 * session. Both login methods first record the attempted type with LoginEvents, then send; the
 * answer comes back through the handlers set in the constructor. A login reply ends in a Facebook
 * bind confirmation, a failure or a success, and a success sets up the user before the listener
 * hears of it. dropGuestPending_ carries the drop-guest choice from the send to the answer, and
 * each of these outcomes leaves it false.
 */
#include "model/LoginModel.h"

#include <string>

#include "facebook/FacebookUtil.h"
#include "model/LoginEvents.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "net/RequestTask.h"
#include "net/WebErrorCode.h"
#include "utils/BuyUtil.h"
#include "utils/JSONHelper.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"

using nlohmann::ordered_json;

namespace {
constexpr int kLoginTypeGuest = 1;
constexpr int kLoginTypeFacebook = 2;
} // namespace

LoginModel* LoginModel::getInstance()
{
    static LoginModel instance;
    return &instance;
}

LoginModel::LoginModel()
{
    // Registered on the first getInstance(), so the handlers are in place before either login
    // method can send.
    RequestController::getInstance()->setLoginHandlers(
        [this](RequestTask* task, const nlohmann::ordered_json& envelope) { requestResponsed(task, envelope); },
        [this](RequestTask* task) { requestFailed(task); });
}

void LoginModel::loginAsGuest()
{
    LoginEvents::get()->setTryLoginType(kLoginTypeGuest);
    // Clears a choice left by an earlier Facebook attempt, which would otherwise replace the
    // device id after a guest login.
    dropGuestPending_ = false;
    ordered_json fields = ordered_json::object();
    fields["version"] = std::to_string(RequestController::getInstance()->getVersion());
    fields["logintype"] = "1";
    fields["client"] = "1";
    fields["deviceid"] = UserModel::getInstance()->getDeviceID();
    RequestController::getInstance()->loginAsync(fields);
}

void LoginModel::loginByFB(bool dropGuest)
{
    LoginEvents::get()->setTryLoginType(kLoginTypeFacebook);
    FacebookUtil* facebook = FacebookUtil::getInstance();
    const std::string facebookId = facebook->getID();
    const std::string token = facebook->getToken();
    const std::string name = facebook->getName();
    // Anything other than "female", including no gender at all, is sent as "1".
    const std::string gender = facebook->getGender() == "female" ? "2" : "1";
    const std::string deviceId = UserModel::getInstance()->getDeviceID();
    dropGuestPending_ = dropGuest;

    ordered_json fields = ordered_json::object();
    if (dropGuest) {
        fields["dropguest"] = 1;
    }
    fields["version"] = std::to_string(RequestController::getInstance()->getVersion());
    fields["client"] = "1";
    fields["logintype"] = "2";
    fields["deviceid"] = deviceId;
    fields["facebookid"] = facebookId;
    fields["accesstoken"] = token;
    fields["username"] = name;
    fields["usergender"] = gender;
    RequestController::getInstance()->loginAsync(fields);
}

void LoginModel::requestResponsed(const RequestTask* task, const ordered_json& result)
{
    if (task->getReqUri() != RequestController::LOGIN_COMMAND) {
        return;
    }
    // A reply without a code reads as -1, which is not 0 and so can't pass for a success.
    const int code = JSONHelper::optInt(result, "errorcode", -1);
    if (code == WebErrorCode::BIND_FACEBOOK_CONFIRM) {
        dropGuestPending_ = false;
        LoginEvents::get()->showBindFbConfirmNotification();
        return;
    }
    const int userId = JSONHelper::optInt(result, "userid", -1);
    const std::string sessionId = JSONHelper::optString(result, "sessionid");
    // A success without an identity would start a session nobody can use.
    if (code != 0 || userId <= 0 || sessionId.empty()) {
        dropGuestPending_ = false;
        LoginEvents::get()->loginFailed();
        return;
    }
    const int time = JSONHelper::optInt(result, "time", -1);
    const int isNew = JSONHelper::optInt(result, "isnew", -1);

    // With the -1 default, a reply that lacks "isnew" counts as a returning user.
    setIsFirstLogin(isNew == 1);
    // Must come before saveLoginType(), which writes the Facebook id into the current user.
    UserModel::getInstance()->initUser(userId, sessionId);
    RequestController::getInstance()->setServerTime(time);
    // True only when this login was sent with dropGuest; a refused or failed attempt clears the
    // flag, so the device id stays as it was.
    if (dropGuestPending_) {
        replaceGuestDeviceID();
    }
    saveLoginType();
    LoginEvents::get()->loginSuccess();
    const std::string userText = std::to_string(userId);
    OSUtil::setTapjoyUserId(userText);
    OSUtil::setOfferWallUserId(userText);
    BuyUtil::initBilling();
    checkUpdateChannel(userId);
}

void LoginModel::replaceGuestDeviceID()
{
    dropGuestPending_ = false;
    LocalDataManager::getInstance()->saveDeviceID("");
    UserModel::getInstance()->getDeviceID();
}

void LoginModel::requestFailed(const RequestTask* task)
{
    if (task->getReqUri() != RequestController::LOGIN_COMMAND) {
        return;
    }
    dropGuestPending_ = false;
    LoginEvents::get()->loginFailed();
}

void LoginModel::saveLoginType()
{
    // Read back from the listener that was told the type before the send. Type 1 is saved as not
    // bound, type 2 as bound.
    const int type = LoginEvents::get()->getTryLoginType();
    LocalDataManager::getInstance()->saveLoginType(type);
    LocalDataManager::getInstance()->saveIsBinded(type != kLoginTypeGuest);
    OSUtil::saveSDCard();
    User* user = UserModel::getInstance()->getUser();
    if (type == kLoginTypeFacebook && user != nullptr) {
        user->setFacebookID(FacebookUtil::getInstance()->getID());
    }
}

void LoginModel::checkUpdateChannel(int userId)
{
    // The check is made per user id, so another account on the same device can still report the
    // referrer.
    if (LocalDataManager::getInstance()->readUpReferrUid(userId)) {
        return;
    }
    const std::string referrer = OSUtil::getReferrer();
    if (!referrer.empty()) {
        UserModel::getInstance()->updateChannel(referrer);
    }
}
