/*
 * Forwards device, storage, mail and purchase requests to static methods of one Java class, named
 * by method and JNI signature. Simple calls pass through two small helpers, while texts shown to
 * the user go as bytes with a named charset. Calls with several named values pack them into one
 * JSON string. The one piece of state is the replaceable source of user facts, which the support
 * mail reads each time it is opened.
 */
#include "utils/OSUtil.h"

#include "engine/Director.h"
#include "platform/JavaCall.h"
#include "resources/Constants.h"
#include "resources/RUtils.h"

#include <nlohmann/json.hpp>

#include <utility>

using platform::JavaArg;
using platform::JavaCall;

const char* const Utils_CLASS_NAME = "com/tarnwick/jni/Utils";

namespace {

// Texts that the Java side rebuilds from their bytes. The runtime rejects the name "UTF_8"
// (UnsupportedEncodingException, and the toast or mail is lost); "UTF-8" yields the same text.
const char* const kTextCharset = "UTF-8";

// A function-local static is built on first use, so a source can be set even while other globals
// are still being constructed.
std::function<OSUtil::ContactUser()>& contactUserSource() {
    static std::function<OSUtil::ContactUser()> source;
    return source;
}

// Calling an empty std::function throws, so with no source set this gives a blank name and id
// instead.
OSUtil::ContactUser contactUser() {
    const std::function<OSUtil::ContactUser()>& source = contactUserSource();
    return source ? source() : OSUtil::ContactUser{};
}

void callVoid(const char* method, const char* signature, JavaCall::Args args = {}) {
    JavaCall::callVoid(Utils_CLASS_NAME, method, signature, args);
}

std::string callText(const char* method, const char* signature) {
    return JavaCall::callString(Utils_CLASS_NAME, method, signature);
}

} // namespace

std::string OSUtil::getDeviceId() { return callText("getDeviceId", "()Ljava/lang/String;"); }

std::string OSUtil::getExternalPath() { return callText("getExternalPath", "()Ljava/lang/String;"); }

void OSUtil::mkDir() {
    // The ordered type keeps the keys in the order they are added here; the plain json type would
    // sort them.
    nlohmann::ordered_json folders;
    folders["message"] = Constants::FOLDER_MESSAGE;
    folders["taskIcon"] = Constants::FOLDER_TASKICON;
    folders["giftIcon"] = Constants::FOLDER_GIFT;
    folders["fb"] = Constants::FOLDER_FB;
    folders["post"] = Constants::FOLDER_POST;
    folders["preDownload"] = Constants::FOLDER_PREDOWNLOAD;
    folders["custom"] = Constants::FOLDER_CUSTOM;
    callVoid("mkAllDirs", "(Ljava/lang/String;)V", {folders.dump()});
}

void OSUtil::vibrate() { callVoid("vibrate", "()V"); }

void OSUtil::rate() { callVoid("rate", "()V"); }

void OSUtil::showToast(const std::string& text, float duration, float, float, float, float, float, float) {
    // The signature's String and F match the text and the duration, so the argument order must
    // follow it.
    JavaCall::callVoid(Utils_CLASS_NAME, "showToast", "(Ljava/lang/String;F)V",
                       {JavaArg::textBytes(text, kTextCharset), duration});
}

void OSUtil::contactus() {
    // Asked one after the other, in the order the mail shows them.
    const std::string model = getModel();
    const std::string firmware = getFirmwareVersion();
    const std::string version = std::to_string(getAppVersion());
    const ContactUser user = contactUser();
    // With no user source set, the body ends in "User name: , User id: ".
    const std::string body = "Device model: " + model + ", Firmware version: " + firmware + ", App version: " +
                             version + ", User name: " + user.name + ", User id: " + user.id;
    const RUtils* texts = RUtils::getInstance();
    // Only the body carries free text from the device and user and goes as bytes; the two labels
    // and the address are passed as ordinary strings.
    JavaCall::callVoid(Utils_CLASS_NAME, "contactus",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                       {JavaArg::textBytes(body, kTextCharset), texts->getString(R::string::app_problem),
                        texts->getString(R::string::send_an_email), Constants::SUPPORT_EMAIL_ADDRESS});
}

void OSUtil::setContactUserSource(std::function<ContactUser()> source) {
    contactUserSource() = std::move(source);
}

std::string OSUtil::getModel() { return callText("getModel", "()Ljava/lang/String;"); }

std::string OSUtil::getFirmwareVersion() { return callText("getFirmwareVersion", "()Ljava/lang/String;"); }

// The leading 1 is the value returned when the Java call can't be made.
int OSUtil::getAppVersion() { return JavaCall::callInt(1, Utils_CLASS_NAME, "getVersionCode", "()I"); }

void OSUtil::readSDCard() { callVoid("readSDCard", "()V"); }

void OSUtil::saveSDCard() { callVoid("saveSDCard", "()V"); }

void OSUtil::showExit() { callVoid("showExit", "()V"); }

// Goes to the engine directly, without the Java side or the dialog that showExit asks for.
void OSUtil::exitGame() { engine::Director::getInstance()->end(); }

void OSUtil::showofferWall() { callVoid("showofferWall", "()V"); }

void OSUtil::setTapjoyUserId(const std::string& userId) { callVoid("setTapjoyUserId", "(Ljava/lang/String;)V", {userId}); }

std::string OSUtil::getReferrer() { return callText("getReferrer", "()Ljava/lang/String;"); }

void OSUtil::setOfferWallUserId(const std::string& userId) { callVoid("setOfferWallUserId", "(Ljava/lang/String;)V", {userId}); }

void OSUtil::showOfferWallDialog() { callVoid("showOfferWallDialog", "()V"); }

// The cents stay a JSON string while the price is a number, for example
// {"priceInCents":"499","productId":"p1","price":4}.
void OSUtil::appLovinPay(const std::string& priceInCents, const std::string& productId, int price) {
    nlohmann::ordered_json report;
    report["priceInCents"] = priceInCents;
    report["productId"] = productId;
    report["price"] = price;
    callVoid("appLovinPay", "(Ljava/lang/String;)V", {report.dump()});
}

// Carries the same product and price keys as appLovinPay, but no cents.
void OSUtil::appsFlyerPurchase(const std::string& productId, int price) {
    nlohmann::ordered_json report;
    report["productId"] = productId;
    report["price"] = price;
    callVoid("appsFlyerPurchase", "(Ljava/lang/String;)V", {report.dump()});
}
