/*
 * Drives the statistics twin, a Java class in the test VM, and reruns the test binary as child
 * processes. A test first calls loadStatisticsTwin, which defines the class and binds its natives;
 * each later call looks the class up again and throws when it is not there. Answers, resets and
 * native calls go in through callStatic, and what the twin recorded comes back through
 * takeTwinCalls. LogCapture is independent of the VM and gathers log lines under a lock. For the
 * children, runChild joins spawnChild and waitChild, with -1 passing through both when no process
 * was started.
 */
#include "stats/StatsTestSupport.h"

#include "engine/Log.h"
#include "jni/TestJvm.h"
#include "platform/Jni.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace statstest {
namespace {

const char* const kTwin = "com/statistics/StatisticsUtil";

// Turns a pending Java exception into a non-fatal test failure. It has to be cleared before
// further JNI calls, and the caller then carries on to release its references.
void check(JNIEnv* e)
{
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << "the statistics twin threw";
    }
}

// The caller owns the local reference returned. A failed lookup leaves a Java exception pending,
// so that is cleared before the C++ exception leaves.
jclass twin(JNIEnv* e)
{
    jclass clazz = e->FindClass(kTwin);
    if (clazz == nullptr) {
        e->ExceptionClear();
        throw std::runtime_error("the statistics twin is not loaded");
    }
    return clazz;
}

// Calls a static void method whose parameters are all strings: the signature must name as many
// String parameters as there are texts, because JNI does not check the array against it.
void callStatic(const char* method, const char* signature, std::initializer_list<std::string> texts)
{
    JNIEnv* e = testjvm::env();
    jclass clazz = twin(e);
    jmethodID id = e->GetStaticMethodID(clazz, method, signature);
    std::vector<jvalue> values;
    for (const std::string& text : texts) {
        jvalue value;
        value.l = platform::Jni::newString(e, text);
        values.push_back(value);
    }
    e->CallStaticVoidMethodA(clazz, id, values.data());
    check(e);
    // Local references made on an attached native thread live until it detaches, so they are
    // released by hand here.
    for (const jvalue& value : values) {
        e->DeleteLocalRef(value.l);
    }
    e->DeleteLocalRef(clazz);
}

} // namespace

// The sink holds this object's address, so the object must stay in place until its destructor
// takes the sink away. The lock lets lines be logged from one thread while another reads them.
LogCapture::LogCapture()
{
    engine::Log::setSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture()
{
    engine::Log::setSink(nullptr);
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

// Searches a copy taken by lines(), so the lock is not held during the search and logging can go
// on.
bool LogCapture::contains(const std::string& part) const
{
    for (const std::string& line : lines()) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void loadStatisticsTwin()
{
    // A class loader refuses to define the same class name twice, so later calls must return
    // early. The flag is set as the last step, after the natives are bound.
    static bool loaded = false;
    if (loaded) {
        return;
    }
    // The slashed JNI name serves as the relative path of the class file too.
    std::ifstream in(std::string(QUINTARA_STATS_CLASSES) + "/" + kTwin + ".class", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        throw std::runtime_error("missing the statistics twin's class file");
    }
    JNIEnv* e = testjvm::env();
    // Defining the class in the system loader is what lets twin() find it: FindClass called with
    // no Java method on the stack searches that loader.
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    jmethodID get = e->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = e->CallStaticObjectMethod(loaderClass, get);
    jclass defined =
        e->DefineClass(kTwin, loader, reinterpret_cast<const jbyte*>(bytes.data()), static_cast<jsize>(bytes.size()));
    if (defined == nullptr) {
        e->ExceptionDescribe();
        throw std::runtime_error("could not define the statistics twin");
    }
    struct Native {
        const char* name;
        const char* signature;
        const char* symbol;
    };
    const Native natives[] = {
        {"updateChannel", "(Ljava/lang/String;)V", "Java_com_statistics_StatisticsUtil_updateChannel"},
        {"endAfterClear", "()V", "Java_com_statistics_StatisticsUtil_endAfterClear"},
        {"onExit", "()V", "Java_com_statistics_StatisticsUtil_onExit"},
        {"onFetchAdid", "(Ljava/lang/String;)V", "Java_com_statistics_StatisticsUtil_onFetchAdid"},
    };
    std::vector<JNINativeMethod> methods;
    for (const Native& native : natives) {
        // The lookup goes by the exported name, so a native that is missing or not visible to the
        // dynamic linker stops the load with its name in the message.
        void* address = dlsym(RTLD_DEFAULT, native.symbol);
        if (address == nullptr) {
            throw std::runtime_error(std::string("not exported: ") + native.symbol);
        }
        methods.push_back({const_cast<char*>(native.name), const_cast<char*>(native.signature), address});
    }
    // Registration fails when the class has no native method with one of these names and
    // signatures, which catches a mismatch between the two sides.
    if (e->RegisterNatives(defined, methods.data(), static_cast<jint>(methods.size())) != 0) {
        e->ExceptionDescribe();
        throw std::runtime_error("the statistics natives do not match");
    }
    for (jobject ref : {static_cast<jobject>(loaderClass), loader, static_cast<jobject>(defined)}) {
        e->DeleteLocalRef(ref);
    }
    loaded = true;
}

std::vector<std::string> takeTwinCalls()
{
    JNIEnv* e = testjvm::env();
    jclass clazz = twin(e);
    jmethodID take = e->GetStaticMethodID(clazz, "takeCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(clazz, take));
    check(e);
    std::vector<std::string> calls;
    // The array is null if takeCalls threw; check has then reported it and the result is an empty
    // list.
    for (jsize i = 0; array != nullptr && i < e->GetArrayLength(array); ++i) {
        auto text = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        calls.push_back(platform::Jni::toString(e, text));
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(array);
    e->DeleteLocalRef(clazz);
    return calls;
}

void twinAnswer(const std::string& method, const std::string& value)
{
    callStatic("answer", "(Ljava/lang/String;Ljava/lang/String;)V", {method, value});
}

void twinReset()
{
    callStatic("reset", "()V", {});
}

void onJavaThread(const std::string& what, const std::string& argument)
{
    callStatic("onJavaThread", "(Ljava/lang/String;Ljava/lang/String;)V", {what, argument});
}

int spawnChild(const std::string& testName, const std::map<std::string, std::string>& extra)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        // Inherited entries that extra redefines are left out, so each of those names occurs once
        // in the child. For "A=1" the name compared is "A".
        if (extra.count(variable.substr(0, variable.find('='))) == 0) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : extra) {
        variables.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    // The pointers are taken only once the vector is full: growing it could move the strings and
    // leave earlier pointers dangling.
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + testName;
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        return -1;
    }
    return child;
}

int waitChild(int pid)
{
    int status = 0;
    // The guard matters because waitpid takes -1, the result of a failed spawn, to mean any child.
    // A child ended by signal 9 gives 137, which cannot be confused with the -1 of a failed wait.
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int runChild(const std::string& testName, const std::map<std::string, std::string>& extra)
{
    return waitChild(spawnChild(testName, extra));
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace statstest
