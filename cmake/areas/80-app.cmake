# Classes/app and the screens: start-up and lifecycle, the per-frame pump, the screen flow with its
# slides, the screen layer base with its message box, and the four screens as far as the flow needs
# them (with the parts of their controllers that make and forget them).

# The lifecycle tests drive the Java side through the recording classes of the JNI suite, in a real
# VM started after the crash-dump handler, as the host starts it.
quintara_test(app
  SOURCES
    tests/app/AppFixture.cpp
    tests/app/PumpTest.cpp
    tests/app/ScreenFlowTest.cpp
    tests/app/MessageBoxTest.cpp
    tests/app/StartHooksTest.cpp
    tests/app/LifeCycleTest.cpp
    tests/app/LoginFlowTest.cpp
    tests/app/LobbyTest.cpp
    tests/app/FlagPollingTest.cpp
    tests/app/TableChoiceTest.cpp
    tests/jni/TestJvm.cpp
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/peer/CollectorPeer.cpp
    tests/stats/StatsTestSupport.cpp
  LIBS q_app q_dealer_peer q_test_assets ${QUINTARA_HTTPLIB} JNI::JVM ${CMAKE_DL_LIBS}
  ENV ${quintara_jvm_env})
add_dependencies(test_app jni_test_classes stats_test_classes placeholder_pictures)
target_compile_definitions(test_app PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}"
                                            QUINTARA_STATS_CLASSES="${quintara_stats_classes}")
set_target_properties(test_app PROPERTIES ENABLE_EXPORTS ON)
# Nothing in the suite calls the natives itself: pull their object in so the VM finds them.
target_link_options(test_app PRIVATE -Wl,--undefined=Java_com_tarnwick_jni_Utils_setDevicedId
                                     -Wl,--undefined=Java_com_statistics_StatisticsUtil_onFetchAdid
                                     -Wl,--undefined=Java_com_tarnwick_jni_BuyUtil_verifyPurchase)

quintara_bench(app SOURCES bench/AppBench.cpp LIBS q_app q_test_assets)
quintara_bench(login SOURCES bench/LoginBatchBench.cpp LIBS q_app q_test_assets)
quintara_bench(lobby SOURCES bench/LobbyBench.cpp LIBS q_app q_test_assets)
quintara_bench(table_choice
  SOURCES bench/TableChoiceBench.cpp tests/peer/LoopbackHttpServer.cpp tests/peer/WebServicePeer.cpp
  LIBS q_app q_dealer_peer q_test_assets ${QUINTARA_HTTPLIB})
