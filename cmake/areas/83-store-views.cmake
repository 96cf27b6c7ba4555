# The store's views: the store dialog and its rows, the badges and countdowns, the daily, monthly,
# new-player and thirty-minute offer dialogs, on the real renderer, with purchases through the billing
# side in the test JVM and their verification against the loopback web service.
quintara_test(store_views
  SOURCES
    tests/net/NetTestSupport.cpp
    tests/jni/TestJvm.cpp
    tests/store/StoreViewFixture.cpp
    tests/store/StoreBadgesTest.cpp
    tests/store/StoreDialogTest.cpp
    tests/store/OfferDialogsTest.cpp
  LIBS q_app q_web_peer q_test_assets JNI::JVM ${CMAKE_DL_LIBS}
  ENV ${quintara_jvm_env}
  LABELS threads)
add_dependencies(test_store_views jni_test_classes placeholder_pictures)
target_compile_definitions(test_store_views PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}")
set_target_properties(test_store_views PROPERTIES ENABLE_EXPORTS ON)
target_link_options(test_store_views PRIVATE -Wl,--undefined=Java_com_tarnwick_jni_Utils_setDevicedId
  -Wl,--undefined=Java_com_tarnwick_jni_BuyUtil_verifyPurchase)

quintara_bench(store
  SOURCES bench/StoreBench.cpp
  LIBS q_app q_test_assets)
