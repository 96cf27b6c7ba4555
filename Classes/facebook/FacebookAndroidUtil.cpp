/*
 * Carries Facebook calls both ways between the game and a Java helper. Requests go out by method
 * name and JNI signature; text and friend lists come straight back from the call, while the
 * results of logins, shares and app requests arrive later through the exported native functions at
 * the end. Each of those hands a FacebookUtil member function to the main-thread scheduler, which
 * fires the listener registered for that outcome. The friend lists live in the base class's
 * vectors and are refilled on each request.
 */
#include "facebook/FacebookAndroidUtil.h"

#include <jni.h>

#include <nlohmann/json.hpp>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "platform/JavaCall.h"

using platform::JavaCall;

namespace {
const char* const kHelperClass = "com/game/facebook/FacebookJNIHelper";
// JNI descriptors must match the Java methods exactly: the part in brackets is the parameters, the
// rest the return type. This one takes nothing and returns a String; "[" in the next marks an
// array.
const char* const kTextSignature = "()Ljava/lang/String;";
const char* const kListSignature = "()[Ljava/lang/String;";
// Share and app requests pack all their fields into one JSON string, so a new field needs no new
// signature.
const char* const kJsonSignature = "(Ljava/lang/String;)V";
const char* const kNoArgSignature = "()V";

std::string askText(const char* method)
{
    return JavaCall::callString(kHelperClass, method, kTextSignature);
}

// Overwrites the given member list with a fresh answer and returns that same list, so a reference
// from an earlier call shows the new contents, and iterators into the old ones are no longer
// valid.
std::vector<std::string>& refill(std::vector<std::string>& list, const char* method, const std::string& nullText = "")
{
    list = JavaCall::callStringArray(kHelperClass, method, kListSignature, nullText);
    return list;
}

// The keys are what the Java side receives; note that the picture travels as "pic". ordered_json
// keeps them in the order written, and dump() escapes quotes and line breaks but throws on text
// that is not valid UTF-8.
std::string shareJson(const std::string& name, const std::string& caption, const std::string& description,
                      const std::string& link, const std::string& picture)
{
    return nlohmann::ordered_json{{"name", name}, {"caption", caption}, {"description", description},
                                  {"link", link}, {"pic", picture}}
        .dump();
}

// allUsers stays a JSON boolean, not text: title "T", message "M" and true give
// {"title":"T","message":"M","allusers":true}.
std::string appRequestJson(const std::string& title, const std::string& message, bool allUsers)
{
    return nlohmann::ordered_json{{"title", title}, {"message", message}, {"allusers", allUsers}}.dump();
}

// The Java side calls back on its own threads; the listeners drive main-thread screens and models.
void fireOnMainThread(void (FacebookUtil::*fire)())
{
    // Only the member pointer is captured, by value, so nothing refers to the calling thread's
    // stack after the native function has returned.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [fire] { (FacebookUtil::getInstance()->*fire)(); });
}
} // namespace

// The base class declares this and the platform's source defines it, which is how the Android
// class gets chosen; a second definition in the same build would clash. The instance is built on
// the first call and lives until exit, so callers never delete it.
FacebookUtil* FacebookUtil::getInstance()
{
    static FacebookAndroidUtil instance;
    return &instance;
}

std::string FacebookAndroidUtil::getToken()
{
    return askText("getToken");
}

std::string FacebookAndroidUtil::getID()
{
    // The Java names differ in case from the C++ ones here and in getFriendIDs: "getId", not
    // "getID".
    return askText("getId");
}

std::string FacebookAndroidUtil::getName()
{
    return askText("getName");
}

std::string FacebookAndroidUtil::getGender()
{
    return askText("getGender");
}

std::string FacebookAndroidUtil::getPictureUrl()
{
    return askText("getPictureUrl");
}

std::vector<std::string>& FacebookAndroidUtil::getFriendIDs()
{
    return refill(friendIds_, "getFriendIds");
}

std::vector<std::string>& FacebookAndroidUtil::getFriendNames()
{
    return refill(friendNames_, "getFriendNames");
}

std::vector<std::string>& FacebookAndroidUtil::getFriendGenders()
{
    // Genders pass "unknown" as the null text where the other three lists keep the empty default.
    return refill(friendGenders_, "getFriendGenders", "unknown");
}

std::vector<std::string>& FacebookAndroidUtil::getFriendPictureUrls()
{
    return refill(friendPictureUrls_, "getFriendPictureUrls");
}

void FacebookAndroidUtil::login()
{
    // False means no reply will come from Java, so the failure is fired here. It runs inside this
    // call, not through the scheduler, so the listener must be registered beforehand and may run
    // before login() returns.
    if (!JavaCall::tryCallVoid(kHelperClass, "login", kNoArgSignature)) {
        engine::Log::print("Facebook login could not be started");
        onLoginFailed();
    }
}

void FacebookAndroidUtil::logout()
{
    // The user asked to leave the account: without the Java side the local logout still happens.
    if (!JavaCall::tryCallVoid(kHelperClass, "logout", kNoArgSignature)) {
        engine::Log::print("Facebook logout could not be asked for");
        // As in login(), the listener runs before this returns. When the request does go out,
        // nothing fires here and nativeOnSessionClosed reports the end of the session.
        onSessionClosed();
    }
}

void FacebookAndroidUtil::postShareDialog(const std::string& name, const std::string& caption,
                                          const std::string& description, const std::string& link,
                                          const std::string& picture)
{
    // Nothing is returned to the caller; share outcomes come in through the nativeOnShareDialog
    // functions.
    JavaCall::callVoid(kHelperClass, "postShareDialog", kJsonSignature,
                       {shareJson(name, caption, description, link, picture)});
}

void FacebookAndroidUtil::postShareDialogWithLogin(const std::string& name, const std::string& caption,
                                                   const std::string& description, const std::string& link,
                                                   const std::string& picture)
{
    JavaCall::callVoid(kHelperClass, "postShareDialogWithLogin", kJsonSignature,
                       {shareJson(name, caption, description, link, picture)});
}

void FacebookAndroidUtil::postAppRequest(const std::string& title, const std::string& message, bool allUsers)
{
    // The Java method names are plural, "postAppRequests" and "postAppRequestsWithLogin", unlike
    // the C++ ones.
    JavaCall::callVoid(kHelperClass, "postAppRequests", kJsonSignature, {appRequestJson(title, message, allUsers)});
}

void FacebookAndroidUtil::postAppRequestWithLogin(const std::string& title, const std::string& message, bool allUsers)
{
    JavaCall::callVoid(kHelperClass, "postAppRequestsWithLogin", kJsonSignature,
                       {appRequestJson(title, message, allUsers)});
}

extern "C" {

// JNI finds these functions by name, built from the Java package, class and method, and extern "C"
// keeps that name unmangled. Renaming either side alone breaks the link at run time. The jclass
// parameter means the Java methods are static.
JNIEXPORT void JNICALL Java_com_game_facebook_FacebookJNIHelper_nativeOnLoginSuccess(JNIEnv*, jclass)
{
    fireOnMainThread(&FacebookUtil::onLoginSucceed);
}

JNIEXPORT void JNICALL Java_com_game_facebook_FacebookJNIHelper_nativeOnLoginFailed(JNIEnv*, jclass)
{
    fireOnMainThread(&FacebookUtil::onLoginFailed);
}

JNIEXPORT void JNICALL Java_com_game_facebook_FacebookJNIHelper_nativeOnSessionClosed(JNIEnv*, jclass)
{
    fireOnMainThread(&FacebookUtil::onSessionClosed);
}

JNIEXPORT void JNICALL Java_com_game_facebook_FacebookJNIHelper_nativeOnShareDialogSuccess(JNIEnv*, jclass)
{
    fireOnMainThread(&FacebookUtil::onShareSucceed);
}

JNIEXPORT void JNICALL Java_com_game_facebook_FacebookJNIHelper_nativeOnShareDialogFailed(JNIEnv*, jclass)
{
    fireOnMainThread(&FacebookUtil::onShareFailed);
}

// Cancelling has its own slot, so a listener for failures is not called when the user merely
// closes the dialog.
JNIEXPORT void JNICALL Java_com_game_facebook_FacebookJNIHelper_nativeOnShareDialogCancelled(JNIEnv*, jclass)
{
    fireOnMainThread(&FacebookUtil::onShareCancelled);
}

JNIEXPORT void JNICALL Java_com_game_facebook_FacebookJNIHelper_nativeOnPostAppRequestSuccess(JNIEnv*, jclass)
{
    fireOnMainThread(&FacebookUtil::onPostAppRequestSucceed);
}

JNIEXPORT void JNICALL Java_com_game_facebook_FacebookJNIHelper_nativeOnPostAppRequestFailed(JNIEnv*, jclass)
{
    fireOnMainThread(&FacebookUtil::onPostAppRequestFailed);
}

JNIEXPORT void JNICALL Java_com_game_facebook_FacebookJNIHelper_nativeOnPostAppRequestCancelled(JNIEnv*, jclass)
{
    fireOnMainThread(&FacebookUtil::onPostAppRequestCancelled);
}

} // extern "C"
