# Classes/: the foundation (constants, texts, resources, settings, sound, helpers).

# Where the system's web service, the social network's picture service and the support mail are.
set(QUINTARA_WEB_SERVICE_HOST "api.quintara.example" CACHE STRING "Host (and :port) of the web service")
set(QUINTARA_FB_PICTURE_BASE_URL "http://graph.facebook.com/" CACHE STRING "Base URL of Facebook profile pictures")
set(QUINTARA_SUPPORT_EMAIL "support@quintara.example" CACHE STRING "Address of the contact-us mail")

quintara_area(foundation
  SOURCES
    Classes/resources/Constants.cpp
    Classes/utils/LocalDataManager.cpp
    Classes/manager/StakeSelectManager.cpp
    Classes/resources/SoundFile.cpp
    Classes/utils/AudioManager.cpp
    Classes/resources/ResourceHolder.cpp
    Classes/resources/ResourceManager.cpp
  PUBLIC_DEPS q_engine q_platform q_bridge nlohmann_json::nlohmann_json)
set_source_files_properties(Classes/resources/Constants.cpp PROPERTIES COMPILE_DEFINITIONS
  "QUINTARA_WEB_SERVICE_HOST=\"${QUINTARA_WEB_SERVICE_HOST}\";QUINTARA_FB_PICTURE_BASE_URL=\"${QUINTARA_FB_PICTURE_BASE_URL}\";QUINTARA_SUPPORT_EMAIL=\"${QUINTARA_SUPPORT_EMAIL}\"")

quintara_test(foundation
  SOURCES
    tests/foundation/FoundationEnvironment.cpp
    tests/foundation/ConstantsTest.cpp
    tests/foundation/LocalDataManagerTest.cpp
    tests/foundation/AudioManagerTest.cpp
    tests/foundation/VibrateTest.cpp
    tests/foundation/ResourceManagerTest.cpp
  LIBS q_foundation q_test_assets JNI::JVM
  ENV "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
# Vibration is checked against the recording Java classes of the JNI suite; pictures load from the
# build's placeholders.
add_dependencies(test_foundation jni_test_classes placeholder_pictures)
target_compile_definitions(test_foundation PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}")
