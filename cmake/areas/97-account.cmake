# The dialogs against the loopback web service and picture host, with the test Java side's photo
# picker in a real VM; like the other suites with a VM in the process it stays out of the threads
# label, whose sanitizer reports races inside the VM itself. Its workers are the net and transfer
# suites' threaded subjects.
quintara_test(account
  SOURCES
    tests/hall/AccountEnvironment.cpp
    tests/hall/CardFaceTest.cpp
    tests/hall/AccountDialogsTest.cpp
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/peer/PicturePeer.cpp
    tests/net/NetTestSupport.cpp
    tests/jni/TestJvm.cpp
  LIBS q_app q_test_assets ${QUINTARA_HTTPLIB} JNI::JVM ${CMAKE_DL_LIBS}
  ENV ${quintara_jvm_env})
add_dependencies(test_account jni_test_classes)
target_compile_definitions(test_account PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}")
set_target_properties(test_account PROPERTIES ENABLE_EXPORTS ON)
target_link_options(test_account PRIVATE -Wl,--undefined=Java_com_tarnwick_jni_PhotoPicker_uploadSuccess)
