#pragma once

#include <jni.h>

#include <string>

namespace platform {

// The process's Java VM and what every JNI user needs around it: an environment for the calling
// thread (attached on first use, detached when the thread ends), text conversions, and clearing
// of pending Java exceptions so that a failure on the Java side never leaves the VM unusable.
class Jni {
public:
    // JNI_OnLoad hands over the VM; a host that creates the VM itself does the same.
    // nullptr means that there is no Java side: every call then does nothing.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, or nullptr when there is no VM or attaching failed.
    static JNIEnv* getEnv();

    // Clears a pending exception; true when there was one.
    static bool clearException(JNIEnv* env);

    // A new local Java string holding the UTF-8 text; nullptr when the JVM could not make one.
    static jstring newString(JNIEnv* env, const std::string& utf8);
    // A new local Java string made by String(byte[], charsetName) from the raw bytes; nullptr when
    // the charset is unknown to the runtime (the exception is cleared).
    static jstring newStringFromBytes(JNIEnv* env, const std::string& bytes, const char* charsetName);
    // The UTF-8 text of a Java string; empty for null.
    static std::string toString(JNIEnv* env, jstring text);
};

// Releases, when it ends, every local reference made while it lived.
class JniLocalFrame {
public:
    JniLocalFrame(JNIEnv* env, jint capacity);
    ~JniLocalFrame();
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;

    bool pushed() const { return pushed_; }
    // Ends the frame early, keeping one reference: the returned one is valid in the outer frame.
    jobject popKeeping(jobject result);

private:
    JNIEnv* env_;
    bool pushed_;
};

} // namespace platform
