# Classes/resources and Classes/utils: constants, texts, resources, settings and sound.
quintara_test(foundation
  SOURCES
    tests/foundation/FoundationEnvironment.cpp
    tests/foundation/ConstantsTest.cpp
    tests/foundation/LocalDataManagerTest.cpp
    tests/foundation/AudioManagerTest.cpp
    tests/foundation/VibrateTest.cpp
    tests/foundation/ResourceManagerTest.cpp
  LIBS q_app q_test_assets JNI::JVM
  ENV "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
# Vibration is checked against the recording Java classes of the JNI suite; pictures load from the
# build's placeholders.
add_dependencies(test_foundation jni_test_classes placeholder_pictures)
target_compile_definitions(test_foundation PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}")
