#include "utils/JavaNatives.h"

#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scheduler.h"
#include "utils/LocalDataManager.h"
#include "platform/Jni.h"
#include "resources/Messages.h"
#include "utils/OSUtil.h"

namespace {

// The Java side reads the id back as the UTF-8 text it stored. "GB2312" would read every
// non-ASCII byte as another character, so the id would change on its way back.
const char* const kDeviceIdCharset = "UTF-8";

// Work that touches the engine runs on its main thread, whichever thread Java called on.
void onMainThread(std::function<void()> work) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_tarnwick_jni_Utils_setDevicedId(JNIEnv* env, jclass, jstring id) {
    LocalDataManager::getInstance()->saveDeviceID(platform::Jni::toString(env, id));
}

JNIEXPORT jstring JNICALL Java_com_tarnwick_jni_Utils_getDevicedId(JNIEnv* env, jclass) {
    const std::string id = LocalDataManager::getInstance()->readDeviceID();
    return platform::Jni::newStringFromBytes(env, id, kDeviceIdCharset);
}

JNIEXPORT void JNICALL Java_com_tarnwick_jni_Utils_setLoginType(JNIEnv*, jclass, jint type) {
    LocalDataManager::getInstance()->saveLoginType(type);
}

JNIEXPORT jint JNICALL Java_com_tarnwick_jni_Utils_getLoginType(JNIEnv*, jclass) {
    return LocalDataManager::getInstance()->readLoginType();
}

JNIEXPORT void JNICALL Java_com_tarnwick_jni_Utils_setHaveBind(JNIEnv*, jclass, jboolean bound) {
    LocalDataManager::getInstance()->saveIsBinded(bound != JNI_FALSE);
}

JNIEXPORT jboolean JNICALL Java_com_tarnwick_jni_Utils_getHaveBind(JNIEnv*, jclass) {
    return LocalDataManager::getInstance()->readIsBinded() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tarnwick_jni_Utils_exitGame(JNIEnv*, jclass) {
    onMainThread([] { OSUtil::exitGame(); });
}

JNIEXPORT void JNICALL Java_com_tarnwick_jni_PhotoPicker_uploadSuccess(JNIEnv*, jclass) {
    onMainThread([] { engine::NotificationCenter::getInstance()->postNotification(Messages::ICON_SAVE_SUCCESS); });
}

} // extern "C"
