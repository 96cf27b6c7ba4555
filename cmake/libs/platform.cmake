# platform/: what the Android side would give: the log, the JNI glue over a real JVM and the crash-dump
# handler. The library only needs jni.h: the VM comes from the loader through JNI_OnLoad, so libjvm is
# linked into the binaries that start a VM, never into the library.
quintara_library(platform
  SOURCES
    platform/AndroidLog.cpp
    platform/Utf.cpp
    platform/Jni.cpp
    platform/JavaCall.cpp
    platform/JniOnLoad.cpp
    platform/CrashDumpHandler.cpp
  PUBLIC_DEPS q_engine JNI::JNI)
