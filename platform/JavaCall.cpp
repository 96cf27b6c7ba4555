/*
 * Calls static Java methods by name and turns failures into default results. Each call builds a
 * StaticMethod on the stack, which gets the thread's environment, opens a local reference frame
 * and looks up the class and method. The arguments are then converted, the JNI call is made and a
 * thrown exception is cleared before the result is used. Results are copied into C++ values while
 * that object lives, because its destructor closes the frame and releases the references.
 */
#include "platform/JavaCall.h"

#include "engine/Log.h"
#include "platform/Jni.h"

#include <memory>
#include <vector>

namespace platform {
namespace {

// A static method found for one call, inside a local frame that owns the class reference, the
// argument objects and the result.
class StaticMethod {
public:
    StaticMethod(const char* className, const char* method, const char* signature)
        : env_(Jni::getEnv()), frame_(env_ ? std::make_unique<JniLocalFrame>(env_, 16) : nullptr) {
        // Without an environment or a frame id_ stays null, so found() is what tells callers
        // whether the other members can be used.
        if (!frame_ || !frame_->pushed()) {
            return;
        }
        clazz_ = env_->FindClass(className);
        if (clazz_ != nullptr) {
            id_ = env_->GetStaticMethodID(clazz_, method, signature);
        }
        // A failed lookup leaves a Java exception pending, and most JNI functions must not be
        // called in that state.
        Jni::clearException(env_);
    }

    bool found() const { return id_ != nullptr; }
    JNIEnv* env() const { return env_; }
    jclass clazz() const { return clazz_; }
    jmethodID id() const { return id_; }

    // False when an argument could not be made (the call is then skipped).
    bool makeArgs(JavaCall::Args args) {
        for (const JavaArg& arg : args) {
            jvalue value{};
            switch (arg.kind()) {
            case JavaArg::Kind::Text:
                value.l = Jni::newString(env_, arg.text());
                // Arguments converted before the failure need no clean-up here; the frame releases
                // them when the StaticMethod ends.
                if (value.l == nullptr) {
                    return false;
                }
                break;
            case JavaArg::Kind::TextBytes:
                value.l = Jni::newStringFromBytes(env_, arg.text(), arg.charsetName().c_str());
                if (value.l == nullptr) {
                    return false;
                }
                break;
            case JavaArg::Kind::Int: value.i = arg.intValue(); break;
            case JavaArg::Kind::Float: value.f = arg.floatValue(); break;
            case JavaArg::Kind::Bool: value.z = arg.boolValue() ? JNI_TRUE : JNI_FALSE; break;
            }
            values_.push_back(value);
        }
        return true;
    }

    const jvalue* values() const { return values_.empty() ? nullptr : values_.data(); }

    // True when the Java side threw; the exception is cleared and noted once in the log.
    bool threw(const char* method) {
        if (!Jni::clearException(env_)) {
            return false;
        }
        engine::Log::print("Java call %s threw; ignored", method);
        return true;
    }

private:
    JNIEnv* env_;
    // Declared after env_ because its initialiser reads env_. It is a pointer so that no frame is
    // opened when there is no environment.
    std::unique_ptr<JniLocalFrame> frame_;
    jclass clazz_ = nullptr;
    jmethodID id_ = nullptr;
    std::vector<jvalue> values_;
};

} // namespace

JavaArg JavaArg::textBytes(const std::string& bytes, const std::string& charsetName) {
    // The constructor marks the argument as Text, so the kind has to be changed afterwards for
    // makeArgs to use the charset.
    JavaArg arg(bytes);
    arg.kind_ = Kind::TextBytes;
    arg.charset_ = charsetName;
    return arg;
}

void JavaCall::callVoid(const char* className, const char* method, const char* signature, Args args) {
    tryCallVoid(className, method, signature, args);
}

bool JavaCall::tryCallVoid(const char* className, const char* method, const char* signature, Args args) {
    StaticMethod call(className, method, signature);
    // The order matters: makeArgs uses the environment, which may be null unless found() is true.
    if (!call.found() || !call.makeArgs(args)) {
        return false;
    }
    call.env()->CallStaticVoidMethodA(call.clazz(), call.id(), call.values());
    return !call.threw(method);
}

int JavaCall::callInt(int fallback, const char* className, const char* method, const char* signature, Args args) {
    StaticMethod call(className, method, signature);
    if (!call.found() || !call.makeArgs(args)) {
        return fallback;
    }
    const jint result = call.env()->CallStaticIntMethodA(call.clazz(), call.id(), call.values());
    // After an exception the returned number means nothing, so the fallback replaces it.
    return call.threw(method) ? fallback : result;
}

std::string JavaCall::callString(const char* className, const char* method, const char* signature, Args args) {
    StaticMethod call(className, method, signature);
    if (!call.found() || !call.makeArgs(args)) {
        return {};
    }
    auto result = static_cast<jstring>(call.env()->CallStaticObjectMethodA(call.clazz(), call.id(), call.values()));
    if (call.threw(method)) {
        return {};
    }
    // The text is copied out before call is destroyed and its frame drops the Java string. A null
    // result gives an empty text.
    return Jni::toString(call.env(), result);
}

std::vector<std::string> JavaCall::callStringArray(const char* className, const char* method, const char* signature,
                                                  const std::string& nullText) {
    StaticMethod call(className, method, signature);
    std::vector<std::string> texts;
    if (!call.found()) {
        return texts;
    }
    JNIEnv* env = call.env();
    auto array = static_cast<jobjectArray>(env->CallStaticObjectMethodA(call.clazz(), call.id(), nullptr));
    // A null array has to stop here, since GetArrayLength needs a real one.
    if (call.threw(method) || array == nullptr) {
        return texts;
    }
    const jsize count = env->GetArrayLength(array);
    texts.reserve(static_cast<size_t>(count));
    for (jsize i = 0; i < count; ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        texts.push_back(element == nullptr ? nullText : Jni::toString(env, element));
        if (element != nullptr) {
            // Releasing elements one by one keeps the number of live references constant, so a
            // long array does not outgrow the frame, which was opened for 16.
            env->DeleteLocalRef(element);
        }
    }
    return texts;
}

} // namespace platform
