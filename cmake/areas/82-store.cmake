# The store model with its offers and timers, the store manager, and the purchase road: the billing
# bridge in a real JVM (the recording billing side of the JNI suite) and the verification against
# the loopback web service, which checks the billing side's signature.
quintara_test(store
  SOURCES
    tests/net/NetTestSupport.cpp
    tests/jni/TestJvm.cpp
    tests/store/StoreModelTest.cpp
    tests/store/StoreManagerTest.cpp
    tests/store/PurchaseTest.cpp
  LIBS q_app q_web_peer JNI::JVM ${CMAKE_DL_LIBS}
  ENV ${quintara_jvm_env}
  LABELS threads)
add_dependencies(test_store jni_test_classes)
target_compile_definitions(test_store PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}")
set_target_properties(test_store PROPERTIES ENABLE_EXPORTS ON)
target_link_options(test_store PRIVATE -Wl,--undefined=Java_com_tarnwick_jni_Utils_setDevicedId
  -Wl,--undefined=Java_com_tarnwick_jni_BuyUtil_verifyPurchase)
