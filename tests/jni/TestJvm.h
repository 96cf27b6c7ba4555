#pragma once

#include <jni.h>

#include <string>
#include <vector>

// One real JVM per test process, shared by every test of the binary. It starts without the app's
// Java side; loadJavaSide() defines the suite's recording classes into it (once) and binds the
// library's natives, looked up by their exported names.
namespace testjvm {

// The calling thread's environment; also makes the test VM the library's VM again.
JNIEnv* env();
void loadJavaSide();
bool javaSideLoaded();
// Live Java threads of this name (threads attached by the library carry one).
int javaThreadsNamed(const std::string& name);

// Controls of the recording Java classes (com/tarnwick/jni/Utils).
std::vector<std::string> takeCalls();
void answer(const std::string& method, const std::string& value);
void throwFrom(const std::string& method);
void reset();
// Runs one native ("exitGame", "uploadSuccess", "restore") on a new Java thread and waits for it.
void onJavaThread(const std::string& what);

// Controls of the billing side (com/tarnwick/jni/BuyUtil): purchases are signed with the key set here
// and delivered from Java threads of their own.
namespace billing {
std::vector<std::string> takeCalls();
void reset();
void setKey(const std::string& key);
void joinDeliveries();
int unconfirmedCount();
// That many Java threads each deliver one new purchase at once.
void deliverFromThreads(const std::string& productId, const std::string& userId, int threads);
} // namespace billing

// Controls of the recording Facebook helper (com/game/facebook/FacebookJNIHelper).
namespace facebook {
std::vector<std::string> takeCalls();
void answer(const std::string& method, const std::string& value);
// Elements joined by '|'; "<null>" stands for a null element.
void answerList(const std::string& method, const std::string& joined);
// What login() reports from its Java thread: "success", "failure" or "none".
void setLoginOutcome(const std::string& outcome);
// What logout() reports: "closed" (the default) or "none".
void setLogoutOutcome(const std::string& outcome);
void reset();
// Runs one native callback ("nativeOnLoginSuccess", ...) on a new Java thread and waits for it.
void onJavaThread(const std::string& callback);
} // namespace facebook

} // namespace testjvm
