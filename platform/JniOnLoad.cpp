#include "platform/Jni.h"

// Called by the VM when the Java side loads the library: the VM is kept for every later call.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    platform::Jni::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
