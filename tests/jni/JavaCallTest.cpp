/*
 * Tests the layer that calls static Java methods by class, name and signature, and the helpers for
 * text and for the VM pointer beneath it. The normal path looks up the method, converts the
 * arguments, makes the call and converts the result. When the lookup fails or Java throws, the
 * caller gets a default value and no exception stays pending. Other tests cover threads the VM
 * does not know yet, text that plain JNI strings handle badly, and the entry point the VM calls on
 * loading.
 */
#include "TestJvm.h"

#include "engine/Log.h"
#include "platform/JavaCall.h"
#include "platform/Jni.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <mutex>
#include <thread>

using platform::JavaArg;
using platform::JavaCall;
using platform::Jni;

namespace {

// JNI wants class names with slashes instead of dots.
const char* const kUtils = "com/tarnwick/jni/Utils";

class JavaCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        testjvm::loadJavaSide();
        testjvm::reset();
    }
};

} // namespace

TEST_F(JavaCallTest, PassesArgumentsAndReturnsResults) {
    testjvm::answer("getVersionCode", "42");
    testjvm::answer("getDateFormatShort", "12/31");
    // The first argument is the value to return on failure. It differs from the answer, so a
    // result of 42 proves that the call really went through.
    EXPECT_EQ(42, JavaCall::callInt(1, kUtils, "getVersionCode", "()I"));
    EXPECT_EQ("12/31", JavaCall::callString(kUtils, "getDateFormatShort", "(I)Ljava/lang/String;", {-5}));
    JavaCall::callVoid(kUtils, "showToast", "(Ljava/lang/String;F)V", {"hi", 2.5f});
    EXPECT_EQ((std::vector<std::string>{"getVersionCode", "getDateFormatShort|-5", "showToast|hi|2.5"}),
              testjvm::takeCalls());
}

TEST_F(JavaCallTest, TextKeepsEveryCharacterBothWays) {
    // Holds characters of two, three and four UTF-8 bytes. The four-byte one is the hard case:
    // JNI's own UTF functions use a modified encoding that writes such a character as two
    // surrogates, so passing the bytes straight through would not work.
    const std::string text = "Jos\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x83\x8F";
    testjvm::answer("getModel", text);
    EXPECT_EQ(text, JavaCall::callString(kUtils, "getModel", "()Ljava/lang/String;"));
    JavaCall::callVoid(kUtils, "setTapjoyUserId", "(Ljava/lang/String;)V", {text});
    // Text with bytes that are not UTF-8 still reaches Java, as replacement characters.
    JavaCall::callVoid(kUtils, "setTapjoyUserId", "(Ljava/lang/String;)V", {std::string("a\xFFz")});
    // The byte FF can never occur in UTF-8, so it turns into U+FFFD, which reads back as EF BF BD.
    // The letters on both sides of it survive.
    EXPECT_EQ((std::vector<std::string>{"getModel", "setTapjoyUserId|" + text, "setTapjoyUserId|a\xEF\xBF\xBDz"}),
              testjvm::takeCalls());
}

TEST_F(JavaCallTest, WrongNameOrSignatureIsANoOpWithTheDefault) {
    testjvm::answer("getVersionCode", "42");
    // The name is right but the return type is not, and JNI looks methods up by both. The result
    // is the default 1, although 42 is waiting as the answer.
    EXPECT_EQ(1, JavaCall::callInt(1, kUtils, "getVersionCode", "()J"));
    EXPECT_EQ(1, JavaCall::callInt(1, kUtils, "getVersionKode", "()I"));
    EXPECT_EQ("", JavaCall::callString(kUtils, "getModel", "()I"));
    JavaCall::callVoid(kUtils, "showToast", "(Ljava/lang/String;)V", {"hi"});
    // A failed JNI lookup leaves a Java exception pending, and most JNI calls are not allowed
    // until it is cleared.
    EXPECT_FALSE(testjvm::env()->ExceptionCheck());
    EXPECT_TRUE(testjvm::takeCalls().empty());
    // The VM is still usable afterwards.
    EXPECT_EQ(42, JavaCall::callInt(1, kUtils, "getVersionCode", "()I"));
}

TEST_F(JavaCallTest, JavaExceptionIsClearedLoggedAndGivesTheDefault) {
    std::vector<std::string> lines;
    std::mutex linesMutex;
    // The sink refers to two local variables, so it has to be removed before the test returns. The
    // lock keeps the list intact if another thread logs meanwhile.
    engine::Log::setSink([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.push_back(line);
    });
    // The answer is text and the method returns an int, so the Java side throws while converting
    // it. The two calls after it throw on request, which covers the int, text and void paths.
    testjvm::answer("getVersionCode", "not a number");
    EXPECT_EQ(1, JavaCall::callInt(1, kUtils, "getVersionCode", "()I"));
    testjvm::throwFrom("getModel");
    EXPECT_EQ("", JavaCall::callString(kUtils, "getModel", "()Ljava/lang/String;"));
    testjvm::throwFrom("vibrate");
    JavaCall::callVoid(kUtils, "vibrate", "()V");
    engine::Log::setSink(nullptr);

    EXPECT_FALSE(testjvm::env()->ExceptionCheck());
    EXPECT_EQ((std::vector<std::string>{"Java call getVersionCode threw; ignored", "Java call getModel threw; ignored",
                                        "Java call vibrate threw; ignored"}),
              lines);
}

TEST_F(JavaCallTest, WorksFromAThreadThatTheVmHasNotSeen) {
    testjvm::answer("getModel", "desk phone");
    std::string model;
    int attachedWhileRunning = 0;
    std::thread worker([&] {
        model = JavaCall::callString(kUtils, "getModel", "()Ljava/lang/String;");
        JavaCall::callVoid(kUtils, "vibrate", "()V");
        // Counted inside the worker, because the thread is no longer attached once it has ended.
        attachedWhileRunning = testjvm::javaThreadsNamed("quintara-native");
    });
    // The join makes the worker's plain variables readable here without a lock. It also waits for
    // the clean-up that runs at thread exit, so the later count of 0 does not depend on timing.
    worker.join();
    EXPECT_EQ("desk phone", model);
    EXPECT_EQ((std::vector<std::string>{"getModel", "vibrate"}), testjvm::takeCalls());
    // Attached once for both calls, and detached when the thread ended.
    EXPECT_EQ(1, attachedWhileRunning);
    EXPECT_EQ(0, testjvm::javaThreadsNamed("quintara-native"));
}

TEST_F(JavaCallTest, CharsetNamesOfTheByteArrayConstructor) {
    JNIEnv* env = testjvm::env();
    const std::string text = "h\xC3\xA9 \xE4\xB8\xAD";
    // The standard runtime does not know "UTF_8": no string, and no exception left behind.
    EXPECT_EQ(nullptr, Jni::newStringFromBytes(env, text, "UTF_8"));
    EXPECT_FALSE(env->ExceptionCheck());

    jstring utf8 = Jni::newStringFromBytes(env, text, "UTF-8");
    EXPECT_EQ(text, Jni::toString(env, utf8));
    // "GB2312" is known and keeps ASCII as it is, but reads UTF-8 bytes as other characters.
    jstring ascii = Jni::newStringFromBytes(env, "abc__-42", "GB2312");
    EXPECT_EQ("abc__-42", Jni::toString(env, ascii));
    // GB2312 takes bytes in pairs outside ASCII, so the two bytes of the accented letter, C3 A9,
    // are read as one unrelated Chinese character.
    jstring gb = Jni::newStringFromBytes(env, text, "GB2312");
    ASSERT_NE(nullptr, gb);
    EXPECT_NE(text, Jni::toString(env, gb));
    // JNI frees local references when a native method returns to Java. This code was called from
    // C++, so they are released by hand.
    env->DeleteLocalRef(utf8);
    env->DeleteLocalRef(ascii);
    env->DeleteLocalRef(gb);
}

TEST_F(JavaCallTest, LoadingTheLibraryHandsItTheVm) {
    // Exported under the name the VM looks for.
    EXPECT_EQ(reinterpret_cast<void*>(&JNI_OnLoad), dlsym(RTLD_DEFAULT, "JNI_OnLoad"));
    JavaVM* vm = Jni::getJavaVM();
    // Clearing the pointer first makes the last check meaningful, since otherwise the old value
    // would satisfy it. JNI_OnLoad must then store the VM again, because later tests in the same
    // process need it.
    Jni::setJavaVM(nullptr);
    EXPECT_EQ(JNI_VERSION_1_6, JNI_OnLoad(vm, nullptr));
    EXPECT_EQ(vm, Jni::getJavaVM());
}
