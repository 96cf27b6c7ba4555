/*
 * Runs a JVM inside the native process and passes a quit request and its answer between the two
 * sides. start creates the VM, then loadLibrary has a Java shell class load the native library. A
 * Java call to askToQuit only raises a flag, which takeQuitQuestion reads and lowers. exitGame
 * calls back into Java and needs the VM that start left in theVm.
 */
#include "DesktopJvm.h"

#include "engine/Log.h"

#include <jni.h>

#include <vector>

namespace {

// Null until the VM exists; set before the library is loaded.
JavaVM* theVm = nullptr;
bool quitAsked = false;

// Called by the Java side on the main thread, from within the library's own call to it.
void JNICALL askToQuit(JNIEnv*, jclass)
{
    quitAsked = true;
}

// True when a call had thrown. The exception is printed and cleared first, because JNI allows few
// other calls while one is pending.
bool clearException(JNIEnv* env, const char* what)
{
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionDescribe();
    env->ExceptionClear();
    engine::Log::print("desktop host: %s failed in Java", what);
    return true;
}

bool loadLibrary(JNIEnv* env, const std::string& libraryPath)
{
    jclass shell = env->FindClass("com/tarnwick/desktop/AppShell");
    if (shell == nullptr || clearException(env, "finding the app shell")) {
        return false;
    }
    jmethodID load = env->GetStaticMethodID(shell, "load", "(Ljava/lang/String;)V");
    if (load == nullptr || clearException(env, "finding the library loader")) {
        return false;
    }
    // Bound before load runs, so askToQuit already resolves should loading the library lead to a
    // call to it.
    JNINativeMethod natives[] = {{const_cast<char*>("askToQuit"), const_cast<char*>("()V"),
                                  reinterpret_cast<void*>(&askToQuit)}};
    if (env->RegisterNatives(shell, natives, 1) != JNI_OK || clearException(env, "binding the quit question")) {
        return false;
    }
    jstring path = env->NewStringUTF(libraryPath.c_str());
    env->CallStaticVoidMethod(shell, load, path);
    // References may be deleted with an exception pending, so the check can come last.
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(shell);
    return !clearException(env, "loading the library");
}

} // namespace

bool DesktopJvm::start(const std::string& classPath, const std::string& dataFolder, const std::string& libraryPath,
                       const std::vector<std::string>& properties)
{
    // JavaVMOption holds a bare pointer, so these strings must outlive the JNI_CreateJavaVM call.
    std::string classPathOption = "-Djava.class.path=" + classPath;
    std::string dataOption = "-Dquintara.data=" + dataFolder;
    std::vector<JavaVMOption> options = {
        {classPathOption.data(), nullptr},
        {dataOption.data(), nullptr},
        {const_cast<char*>("-Djava.awt.headless=true"), nullptr},
        // The Java side is a few small classes called now and then: a VM that comes up quickly (the
        // serial collector, the quick compiler only, no shared performance file) suits it best.
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
    };
    std::vector<std::string> propertyOptions;
    propertyOptions.reserve(properties.size());
    for (const std::string& property : properties) {
        propertyOptions.push_back("-D" + property);
    }
    // Pointers are taken only once the vector has stopped growing, as a reallocation would move
    // its strings. A property "a=b" arrives here as "-Da=b".
    for (std::string& option : propertyOptions) {
        options.push_back({option.data(), nullptr});
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
        engine::Log::print("desktop host: the JVM did not start");
        return false;
    }
    theVm = vm;
    return loadLibrary(static_cast<JNIEnv*>(env), libraryPath);
}

bool DesktopJvm::takeQuitQuestion()
{
    const bool asked = quitAsked;
    quitAsked = false;
    return asked;
}

void DesktopJvm::exitGame()
{
    void* env = nullptr;
    // GetEnv succeeds only on a thread attached to the VM, as the one that ran start is.
    if (theVm == nullptr || theVm->GetEnv(&env, JNI_VERSION_1_8) != JNI_OK) {
        engine::Log::print("desktop host: no JVM to end the game through");
        return;
    }
    JNIEnv* java = static_cast<JNIEnv*>(env);
    jclass utils = java->FindClass("com/tarnwick/jni/Utils");
    jmethodID exit = utils != nullptr ? java->GetStaticMethodID(utils, "exitGame", "()V") : nullptr;
    if (exit == nullptr || clearException(java, "finding the exit call")) {
        return;
    }
    java->CallStaticVoidMethod(utils, exit);
    java->DeleteLocalRef(utils);
    clearException(java, "the exit call");
}
