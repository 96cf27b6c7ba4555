/*
 * Starts one JVM on first use, defines the suite's four Java classes from compiled class files and
 * ties the library's exported functions to them as natives. loadJavaSide() has to come before the
 * functions that steer or read those classes, because they look the class up by name on each call
 * and throw if it is not there. Most of them go through callStaticOn() or takeCallsOf(), which
 * turn C++ strings into Java ones and back. The VM and the loaded flag are shared by the whole
 * process, so what a test sets on the Java side stays until it is reset.
 */
#include "TestJvm.h"

#include "engine/FileUtils.h"
#include "platform/Jni.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace testjvm {
namespace {

// The calling thread becomes the VM's main thread and is attached from then on. -Xcheck:jni makes
// the VM check the arguments of JNI calls, those of the library under test included.
JavaVM* createVm() {
    JavaVMOption options[] = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Djava.awt.headless=true"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    // With JNI_FALSE an option the VM does not know makes JNI_CreateJavaVM fail, so a mistyped
    // option ends in the exception below instead of being dropped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
        throw std::runtime_error("the test JVM did not start");
    }
    return vm;
}

// The static local is initialised once, even if several threads arrive together. If createVm()
// throws, it stays uninitialised and the next call tries again.
JavaVM* vm() {
    static JavaVM* instance = createVm();
    return instance;
}

// The class name in its slash form doubles as the path below QUINTARA_JNI_CLASSES:
// "com/tarnwick/jni/Utils" is read from com/tarnwick/jni/Utils.class there.
std::string readClassFile(const std::string& name) {
    std::ifstream in(std::string(QUINTARA_JNI_CLASSES) + "/" + name + ".class", std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing test class " + name);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Turns a pending Java exception into a test failure. It has to run after a call into Java and
// before the next ordinary JNI call, since few JNI functions may be used while an exception is
// pending. ADD_FAILURE does not stop the test, so the caller carries on with whatever the call
// returned, null for an object.
void check(JNIEnv* e) {
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << "the test's Java side threw";
    }
}

// Gives a local reference that the caller has to delete.
jobject systemClassLoader(JNIEnv* e) {
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    jmethodID get = e->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = e->CallStaticObjectMethod(loaderClass, get);
    check(e);
    e->DeleteLocalRef(loaderClass);
    return loader;
}

// The classes go into the system class loader because FindClass searches that one when no Java
// method is on the calling thread's stack, as in a test. A loader takes a name only once, so
// defining a class again ends in the throw.
void define(JNIEnv* e, jobject loader, const char* name) {
    const std::string bytes = readClassFile(name);
    jclass defined = e->DefineClass(name, loader, reinterpret_cast<const jbyte*>(bytes.data()),
                                    static_cast<jsize>(bytes.size()));
    if (defined == nullptr) {
        e->ExceptionDescribe();
        throw std::runtime_error(std::string("could not define ") + name);
    }
    e->DeleteLocalRef(defined);
}

const char* const kUtilsClass = "com/tarnwick/jni/Utils";
const char* const kFacebookClass = "com/game/facebook/FacebookJNIHelper";
const char* const kBuyUtilClass = "com/tarnwick/jni/BuyUtil";

// One native method: its Java name, its JNI type descriptor and the exported C symbol that
// implements it.
struct Native {
    const char* name;
    const char* signature;
    const char* symbol;
};

// Each native is found the way the VM finds it when the app loads the library: by its exported
// name. A misspelt export fails here.
void bind(JNIEnv* e, const char* className, const std::vector<Native>& natives) {
    std::vector<JNINativeMethod> methods;
    for (const Native& native : natives) {
        // RTLD_DEFAULT searches the program and the libraries loaded with it, so the symbol has to
        // be in a dynamic symbol table; linking it in is not enough.
        void* address = dlsym(RTLD_DEFAULT, native.symbol);
        if (address == nullptr) {
            throw std::runtime_error(std::string("not exported: ") + native.symbol);
        }
        methods.push_back({const_cast<char*>(native.name), const_cast<char*>(native.signature), address});
    }
    jclass clazz = e->FindClass(className);
    // RegisterNatives fails when the class has no native method of that name and descriptor, so a
    // signature that differs from the Java declaration is caught here and not at the first call.
    if (clazz == nullptr || e->RegisterNatives(clazz, methods.data(), static_cast<jint>(methods.size())) != 0) {
        e->ExceptionDescribe();
        throw std::runtime_error(std::string("natives of ") + className + " do not match");
    }
    e->DeleteLocalRef(clazz);
}

void bindNatives(JNIEnv* e) {
    bind(e, "com/tarnwick/jni/Utils",
         {{"setDevicedId", "(Ljava/lang/String;)V", "Java_com_tarnwick_jni_Utils_setDevicedId"},
          {"getDevicedId", "()Ljava/lang/String;", "Java_com_tarnwick_jni_Utils_getDevicedId"},
          {"setLoginType", "(I)V", "Java_com_tarnwick_jni_Utils_setLoginType"},
          {"getLoginType", "()I", "Java_com_tarnwick_jni_Utils_getLoginType"},
          {"setHaveBind", "(Z)V", "Java_com_tarnwick_jni_Utils_setHaveBind"},
          {"getHaveBind", "()Z", "Java_com_tarnwick_jni_Utils_getHaveBind"},
          {"exitGame", "()V", "Java_com_tarnwick_jni_Utils_exitGame"}});
    bind(e, "com/tarnwick/jni/PhotoPicker",
         {{"uploadSuccess", "()V", "Java_com_tarnwick_jni_PhotoPicker_uploadSuccess"}});
    bind(e, kBuyUtilClass,
         {{"verifyPurchase", "(Ljava/lang/String;Ljava/lang/String;)V", "Java_com_tarnwick_jni_BuyUtil_verifyPurchase"}});
// #name quotes the argument and the neighbouring literals join: nativeOnLoginSuccess gives that
// name and the symbol Java_com_game_facebook_FacebookJNIHelper_nativeOnLoginSuccess. It fits only
// natives without arguments or result.
#define QUINTARA_FACEBOOK_NATIVE(name) {#name, "()V", "Java_com_game_facebook_FacebookJNIHelper_" #name}
    const std::vector<Native> facebook = {
        QUINTARA_FACEBOOK_NATIVE(nativeOnLoginSuccess),
        QUINTARA_FACEBOOK_NATIVE(nativeOnLoginFailed),
        QUINTARA_FACEBOOK_NATIVE(nativeOnSessionClosed),
        QUINTARA_FACEBOOK_NATIVE(nativeOnShareDialogSuccess),
        QUINTARA_FACEBOOK_NATIVE(nativeOnShareDialogFailed),
        QUINTARA_FACEBOOK_NATIVE(nativeOnShareDialogCancelled),
        QUINTARA_FACEBOOK_NATIVE(nativeOnPostAppRequestSuccess),
        QUINTARA_FACEBOOK_NATIVE(nativeOnPostAppRequestFailed),
        QUINTARA_FACEBOOK_NATIVE(nativeOnPostAppRequestCancelled),
    };
#undef QUINTARA_FACEBOOK_NATIVE
    bind(e, kFacebookClass, facebook);
}

// Gives a local reference for the caller to delete.
jclass findLoaded(JNIEnv* e, const char* className) {
    jclass clazz = e->FindClass(className);
    if (clazz == nullptr) {
        throw std::runtime_error("the Java side is not loaded");
    }
    return clazz;
}

// Calls a static void method whose parameters are all strings. The signature has to name as many
// String parameters as there are texts, because the VM reads that many values from the array:
// answer() passes two texts for two parameters, reset() none for "()V".
void callStaticOn(const char* className, const char* method, const char* signature,
                  std::initializer_list<std::string> texts) {
    JNIEnv* e = env();
    jclass clazz = findLoaded(e, className);
    jmethodID id = e->GetStaticMethodID(clazz, method, signature);
    std::vector<jvalue> values;
    for (const std::string& text : texts) {
        jvalue value;
        value.l = platform::Jni::newString(e, text);
        values.push_back(value);
    }
    // The A form takes its arguments as an array, so one call serves any number of texts.
    e->CallStaticVoidMethodA(clazz, id, values.data());
    check(e);
    // No Java frame returns here to release local references, so on this thread they would pile up
    // until it detached; hence the explicit deletes throughout.
    for (const jvalue& value : values) {
        e->DeleteLocalRef(value.l);
    }
    e->DeleteLocalRef(clazz);
}

void callStatic(const char* method, const char* signature, std::initializer_list<std::string> texts) {
    callStaticOn(kUtilsClass, method, signature, texts);
}

std::vector<std::string> takeCallsOf(const char* className) {
    JNIEnv* e = env();
    jclass clazz = findLoaded(e, className);
    jmethodID take = e->GetStaticMethodID(clazz, "takeCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(clazz, take));
    check(e);
    std::vector<std::string> calls;
    // A null array, as after a call that threw, counts as no calls and gives an empty vector.
    const jsize count = array ? e->GetArrayLength(array) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto text = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        calls.push_back(platform::Jni::toString(e, text));
        // Deleted inside the loop, so the number of live references does not grow with the length
        // of the list.
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(array);
    e->DeleteLocalRef(clazz);
    return calls;
}

// The settings the natives write go to a folder of this run, not to the working folder.
class WritableFolder : public ::testing::Environment {
public:
    // gtest runs this before the first test, since the environment is registered during static
    // initialisation; gtest also owns and deletes the object. An empty path means there is no
    // folder, and the assertion then leaves the writable path as it was.
    void SetUp() override {
        folder_ = std::make_unique<testsupport::TemporaryFolder>("quintara-jni");
        ASSERT_FALSE(folder_->path().empty());
        engine::FileUtils::getInstance()->setWritablePath(folder_->path());
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<testsupport::TemporaryFolder> folder_;
};

::testing::Environment* const writableFolder = ::testing::AddGlobalTestEnvironment(new WritableFolder);

// Gives a reference so that loadJavaSide() can set the same flag that javaSideLoaded() reads.
bool& loadedFlag() {
    static bool loaded = false;
    return loaded;
}

} // namespace

// GetEnv knows only attached threads: the one that created the VM has an environment, while a
// plain C++ thread that never attached gets null.
JNIEnv* env() {
    void* e = nullptr;
    vm()->GetEnv(&e, JNI_VERSION_1_6);
    platform::Jni::setJavaVM(vm());
    return static_cast<JNIEnv*>(e);
}

bool javaSideLoaded() { return loadedFlag(); }

void loadJavaSide() {
    bool& loaded = loadedFlag();
    if (loaded) {
        return;
    }
    // The classes have to be defined before bindNatives(), which finds them by name. The flag is
    // set last, so javaSideLoaded() turns true only once all classes and natives are in place.
    JNIEnv* e = env();
    jobject loader = systemClassLoader(e);
    define(e, loader, "com/tarnwick/jni/Utils");
    define(e, loader, "com/tarnwick/jni/PhotoPicker");
    define(e, loader, kBuyUtilClass);
    define(e, loader, kFacebookClass);
    e->DeleteLocalRef(loader);
    bindNatives(e);
    loaded = true;
}

std::vector<std::string> takeCalls() { return takeCallsOf(kUtilsClass); }

// The keys of Thread.getAllStackTraces() are the live threads, the calling one included. They are
// copied into an array through keySet().toArray(), which JNI can index directly instead of driving
// an iterator.
int javaThreadsNamed(const std::string& name) {
    JNIEnv* e = env();
    jclass threadClass = e->FindClass("java/lang/Thread");
    jmethodID all = e->GetStaticMethodID(threadClass, "getAllStackTraces", "()Ljava/util/Map;");
    jmethodID getName = e->GetMethodID(threadClass, "getName", "()Ljava/lang/String;");
    jobject map = e->CallStaticObjectMethod(threadClass, all);
    check(e);
    jclass mapClass = e->GetObjectClass(map);
    jobject keys = e->CallObjectMethod(map, e->GetMethodID(mapClass, "keySet", "()Ljava/util/Set;"));
    check(e);
    jclass setClass = e->GetObjectClass(keys);
    auto threads = static_cast<jobjectArray>(
        e->CallObjectMethod(keys, e->GetMethodID(setClass, "toArray", "()[Ljava/lang/Object;")));
    check(e);
    int count = 0;
    for (jsize i = 0; i < e->GetArrayLength(threads); ++i) {
        jobject thread = e->GetObjectArrayElement(threads, i);
        auto threadName = static_cast<jstring>(e->CallObjectMethod(thread, getName));
        check(e);
        count += platform::Jni::toString(e, threadName) == name ? 1 : 0;
        e->DeleteLocalRef(threadName);
        e->DeleteLocalRef(thread);
    }
    // The casts give the list one element type, without which the loop's braces would not compile.
    for (jobject ref : {static_cast<jobject>(threadClass), map, static_cast<jobject>(mapClass), keys,
                        static_cast<jobject>(setClass), static_cast<jobject>(threads)}) {
        e->DeleteLocalRef(ref);
    }
    return count;
}

void answer(const std::string& method, const std::string& value) {
    callStatic("answer", "(Ljava/lang/String;Ljava/lang/String;)V", {method, value});
}

void throwFrom(const std::string& method) { callStatic("throwFrom", "(Ljava/lang/String;)V", {method}); }

void reset() { callStatic("reset", "()V", {}); }

void onJavaThread(const std::string& what) { callStatic("onJavaThread", "(Ljava/lang/String;)V", {what}); }

namespace billing {

std::vector<std::string> takeCalls() { return takeCallsOf(kBuyUtilClass); }

void reset() { callStaticOn(kBuyUtilClass, "reset", "()V", {}); }

void setKey(const std::string& key) { callStaticOn(kBuyUtilClass, "setKey", "(Ljava/lang/String;)V", {key}); }

void joinDeliveries() { callStaticOn(kBuyUtilClass, "joinDeliveries", "()V", {}); }

// Makes its own call because callStaticOn() handles only void methods.
int unconfirmedCount() {
    JNIEnv* e = env();
    jclass clazz = findLoaded(e, kBuyUtilClass);
    const jint count = e->CallStaticIntMethod(clazz, e->GetStaticMethodID(clazz, "unconfirmedCount", "()I"));
    check(e);
    e->DeleteLocalRef(clazz);
    return count;
}

// Also calls directly, since callStaticOn() can pass only strings and the last parameter is an
// int.
void deliverFromThreads(const std::string& productId, const std::string& userId, int threads) {
    JNIEnv* e = env();
    jclass clazz = findLoaded(e, kBuyUtilClass);
    jmethodID id = e->GetStaticMethodID(clazz, "deliverFromThreads", "(Ljava/lang/String;Ljava/lang/String;I)V");
    jstring product = platform::Jni::newString(e, productId);
    jstring user = platform::Jni::newString(e, userId);
    // The arguments are variadic, so nothing converts them to the signature: their types and order
    // have to match it exactly.
    e->CallStaticVoidMethod(clazz, id, product, user, static_cast<jint>(threads));
    check(e);
    e->DeleteLocalRef(user);
    e->DeleteLocalRef(product);
    e->DeleteLocalRef(clazz);
}

} // namespace billing

namespace facebook {

std::vector<std::string> takeCalls() { return takeCallsOf(kFacebookClass); }

void answer(const std::string& method, const std::string& value) {
    callStaticOn(kFacebookClass, "answer", "(Ljava/lang/String;Ljava/lang/String;)V", {method, value});
}

// The list travels as one joined string, so it fits callStaticOn(), which has no way to pass an
// array.
void answerList(const std::string& method, const std::string& joined) {
    callStaticOn(kFacebookClass, "answerList", "(Ljava/lang/String;Ljava/lang/String;)V", {method, joined});
}

void setLoginOutcome(const std::string& outcome) {
    callStaticOn(kFacebookClass, "setLoginOutcome", "(Ljava/lang/String;)V", {outcome});
}

void setLogoutOutcome(const std::string& outcome) {
    callStaticOn(kFacebookClass, "setLogoutOutcome", "(Ljava/lang/String;)V", {outcome});
}

void reset() { callStaticOn(kFacebookClass, "reset", "()V", {}); }

void onJavaThread(const std::string& callback) {
    callStaticOn(kFacebookClass, "onJavaThread", "(Ljava/lang/String;)V", {callback});
}

} // namespace facebook

} // namespace testjvm
