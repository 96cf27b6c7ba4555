/*
 * Checks that AudioManager's vibrate call reaches Java only when the vibrate switch is on. A Java
 * VM is started inside the test process and handed to platform::Jni, after which the calls
 * recorded on the Java side are fetched and compared as strings.
 */
#include "platform/Jni.h"
#include "utils/AudioManager.h"
#include "utils/LocalDataManager.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

namespace {

// A real VM with the test suite's recording stand-in of the app's Java class.
JavaVM* startVm() {
    // A static local, so the VM is created on the first call and reused later; JNI does not
    // support creating several in one process. A failed start is kept as null, which the test
    // asserts on.
    static JavaVM* vm = [] {
        // The option below points into this string, so it has to live until JNI_CreateJavaVM
        // returns.
        std::string classPath = std::string("-Djava.class.path=") + QUINTARA_JNI_CLASSES;
        // The -Xrs option makes the VM use fewer operating system signals, leaving them to the
        // host process.
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        return JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) == JNI_OK ? created : nullptr;
    }();
    return vm;
}

std::vector<std::string> takeJavaCalls() {
    JNIEnv* env = platform::Jni::getEnv();
    jclass utils = env->FindClass("com/tarnwick/jni/Utils");
    jmethodID take = env->GetStaticMethodID(utils, "takeCalls", "()[Ljava/lang/String;");
    auto calls = static_cast<jobjectArray>(env->CallStaticObjectMethod(utils, take));
    std::vector<std::string> out;
    for (jsize i = 0; i < env->GetArrayLength(calls); ++i) {
        auto call = static_cast<jstring>(env->GetObjectArrayElement(calls, i));
        out.push_back(platform::Jni::toString(env, call));
        // This thread entered from native code, so no return to Java frees the local references;
        // they are deleted by hand.
        env->DeleteLocalRef(call);
    }
    env->DeleteLocalRef(calls);
    env->DeleteLocalRef(utils);
    return out;
}

TEST(VibrateTest, VibratesThroughTheJavaSideOnlyWhenTheSwitchIsOn) {
    JavaVM* vm = startVm();
    ASSERT_NE(vm, nullptr);
    platform::Jni::setJavaVM(vm);
    // Discards anything recorded so far, so that the checks below see only their own calls.
    takeJavaCalls();

    LocalDataManager::getInstance()->setVibrateEnable(false);
    AudioManager::getInstance()->vibrate();
    EXPECT_TRUE(takeJavaCalls().empty());

    LocalDataManager::getInstance()->setVibrateEnable(true);
    AudioManager::getInstance()->vibrate();
    EXPECT_EQ(takeJavaCalls(), std::vector<std::string>{"vibrate"});
    LocalDataManager::getInstance()->setVibrateEnable(false);
}

} // namespace
