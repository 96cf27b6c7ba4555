/*
 * Holds the process's Java VM and gives native threads access to it. setJavaVM stores the pointer
 * in one atomic, from which getEnv derives the calling thread's environment, attaching the thread
 * when necessary. The string helpers take that environment, convert through Utf and clear
 * exceptions before returning. JniLocalFrame bounds the lifetime of local references, which
 * matters on attached native threads because they have no return to Java that would release them.
 */
#include "platform/Jni.h"

#include "platform/Utf.h"

#include <atomic>

namespace platform {
namespace {

// Atomic because the thread that sets the VM need not be one of those that ask for it.
std::atomic<JavaVM*>& currentVM() {
    static std::atomic<JavaVM*> vm{nullptr};
    return vm;
}

// A thread that we attached must detach before it ends, or the VM keeps it alive forever.
class ThreadDetacher {
public:
    explicit ThreadDetacher(JavaVM* vm) : vm_(vm) {}
    ~ThreadDetacher() { vm_->DetachCurrentThread(); }
    ThreadDetacher(const ThreadDetacher&) = delete;
    ThreadDetacher& operator=(const ThreadDetacher&) = delete;

private:
    JavaVM* vm_;
};

JNIEnv* attach(JavaVM* vm) {
    void* env = nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("quintara-native"), nullptr};
    if (vm->AttachCurrentThread(&env, &args) != JNI_OK) {
        return nullptr;
    }
    // Reached only after a successful attach, so a failed one registers no detach. It is built
    // once per thread and its destructor runs when that thread ends.
    thread_local ThreadDetacher detacher(vm);
    return static_cast<JNIEnv*>(env);
}

} // namespace

void Jni::setJavaVM(JavaVM* vm) { currentVM().store(vm); }

JavaVM* Jni::getJavaVM() { return currentVM().load(); }

JNIEnv* Jni::getEnv() {
    JavaVM* vm = getJavaVM();
    if (vm == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    // Only a detached thread is attached here. Threads that already belong to the VM return above
    // and so never get a detacher; other errors, such as an unsupported JNI version, give nullptr.
    return status == JNI_EDETACHED ? attach(vm) : nullptr;
}

// env must not be null, so callers check getEnv's result first.
bool Jni::clearException(JNIEnv* env) {
    if (env->ExceptionCheck() == JNI_FALSE) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

jstring Jni::newString(JNIEnv* env, const std::string& utf8) {
    // NewStringUTF wants the JVM's modified UTF-8 and may abort on anything else; UTF-16 is
    // exact for every text.
    const std::u16string units = Utf::toUtf16(utf8);
    // The length is passed explicitly, so a zero character inside the text is kept.
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    clearException(env);
    return text;
}

jstring Jni::newStringFromBytes(JNIEnv* env, const std::string& bytes, const char* charsetName) {
    JniLocalFrame frame(env, 8);
    if (!frame.pushed()) {
        return nullptr;
    }
    jclass stringClass = env->FindClass("java/lang/String");
    // Each step runs only if the one before succeeded, because a failure leaves an exception
    // pending. A null charset therefore stands for a failure anywhere in the chain, and one check
    // covers them all.
    jmethodID constructor = stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jbyteArray array = constructor ? env->NewByteArray(static_cast<jsize>(bytes.size())) : nullptr;
    jstring charset = array ? env->NewStringUTF(charsetName) : nullptr;
    if (charset == nullptr) {
        clearException(env);
        return nullptr;
    }
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    jobject text = env->NewObject(stringClass, constructor, array, charset);
    // An unknown charset name shows up here, as an exception from the String constructor.
    if (clearException(env)) {
        return nullptr;
    }
    // Only the new string leaves the frame; the class, the array and the charset name go with it.
    return static_cast<jstring>(frame.popKeeping(text));
}

std::string Jni::toString(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    // The length counts UTF-16 units, not characters, so a character outside the basic plane takes
    // two.
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(&units[0]));
    if (clearException(env)) {
        return {};
    }
    return Utf::toUtf8(units);
}

JniLocalFrame::JniLocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {
    // A failed push leaves an OutOfMemoryError pending, which is cleared so that the caller need
    // only look at pushed().
    if (!pushed_) {
        Jni::clearException(env);
    }
}

jobject JniLocalFrame::popKeeping(jobject result) {
    // With no frame of its own the reference already belongs to the outer one and can be returned
    // as it is.
    if (!pushed_) {
        return result;
    }
    // Cleared so that the destructor does not pop a second time, which would close the caller's
    // frame.
    pushed_ = false;
    return env_->PopLocalFrame(result);
}

JniLocalFrame::~JniLocalFrame() {
    if (pushed_) {
        env_->PopLocalFrame(nullptr);
    }
}

} // namespace platform
