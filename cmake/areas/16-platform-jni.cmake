# platform/ and the Java bridges of Classes/utils: the JNI glue over a real JVM and the crash-dump
# handler. The test binaries that start a VM link libjvm.
set(quintara_jvm_asan_env "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
# Under ThreadSanitizer the JVM's own, uninstrumented synchronisation is left out of the reports.
set(quintara_jvm_env ${quintara_jvm_asan_env})
if(QUINTARA_TSAN)
  list(APPEND quintara_jvm_env
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_SOURCE_DIR}/tests/jni/jvm.tsan.supp")
endif()

# The crash children must die of their own signals, not of the sanitizer's reports.
quintara_test(crash
  SOURCES
    tests/crash/CrashDumpHandlerTest.cpp
  LIBS q_utils
  ENV "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:allow_user_segv_handler=1")

# The test suite's Java side, compiled to class files that the JNI tests define into a real VM.
find_package(Java 17 REQUIRED COMPONENTS Development)
set(quintara_jni_java_dir ${CMAKE_SOURCE_DIR}/tests/jni/java/com/tarnwick/jni)
set(quintara_jni_facebook_java ${CMAKE_SOURCE_DIR}/tests/jni/java/com/game/facebook/FacebookJNIHelper.java)
set(quintara_jni_classes ${CMAKE_BINARY_DIR}/jni-classes)
set(quintara_jni_class_files
  ${quintara_jni_classes}/com/tarnwick/jni/Utils.class
  ${quintara_jni_classes}/com/tarnwick/jni/PhotoPicker.class
  ${quintara_jni_classes}/com/tarnwick/jni/BuyUtil.class
  ${quintara_jni_classes}/com/game/facebook/FacebookJNIHelper.class)
add_custom_command(
  OUTPUT ${quintara_jni_class_files}
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -d ${quintara_jni_classes}
          ${quintara_jni_java_dir}/Utils.java ${quintara_jni_java_dir}/PhotoPicker.java ${quintara_jni_java_dir}/BuyUtil.java ${quintara_jni_facebook_java}
  DEPENDS ${quintara_jni_java_dir}/Utils.java ${quintara_jni_java_dir}/PhotoPicker.java ${quintara_jni_java_dir}/BuyUtil.java ${quintara_jni_facebook_java}
  COMMENT "Compiling the JNI test suite's Java classes")
add_custom_target(jni_test_classes DEPENDS ${quintara_jni_class_files})

quintara_test(jni
  SOURCES
    tests/jni/NoJavaSideTest.cpp
    tests/jni/TestJvm.cpp
    tests/jni/UtfTest.cpp
    tests/jni/JavaCallTest.cpp
    tests/jni/BridgeTest.cpp
    tests/jni/NativesTest.cpp
    tests/jni/FacebookBridgeTest.cpp
  LIBS q_app JNI::JVM ${CMAKE_DL_LIBS}
  ENV ${quintara_jvm_env})
add_dependencies(test_jni jni_test_classes)
target_compile_definitions(test_jni PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}")
# The natives are looked up by their exported names, as the VM does.
set_target_properties(test_jni PROPERTIES ENABLE_EXPORTS ON)
target_link_options(test_jni PRIVATE -Wl,--undefined=Java_com_tarnwick_jni_BuyUtil_verifyPurchase)

quintara_fuzz(java_strings
  SOURCES fuzz/JavaStringsFuzz.cpp
  LIBS q_app)
