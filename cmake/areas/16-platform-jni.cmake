# platform/: the JNI glue over a real JVM and the crash-dump handler.
# The library only needs jni.h: the VM comes from the loader through JNI_OnLoad, so libjvm is linked
# into the test binaries that start a VM, never into the library.
target_sources(q_platform PRIVATE
  platform/Utf.cpp
  platform/Jni.cpp
  platform/JavaCall.cpp
  platform/JniOnLoad.cpp
  platform/CrashDumpHandler.cpp)
target_link_libraries(q_platform PUBLIC JNI::JNI)

set(quintara_jvm_asan_env "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")

# The crash children must die of their own signals, not of the sanitizer's reports.
quintara_test(crash
  SOURCES
    tests/crash/CrashDumpHandlerTest.cpp
  LIBS q_platform
  ENV "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:allow_user_segv_handler=1")
