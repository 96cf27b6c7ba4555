# Classes/app and the screens: start-up and lifecycle, the per-frame pump, the screen flow with its
# slides, the screen layer base with its message box, and the four screens as far as the flow needs
# them (with the parts of their controllers that make and forget them).

quintara_area(app
  SOURCES
    Classes/app/LayerSwitchData.cpp
    Classes/app/LayerSwitchManager.cpp
    Classes/app/VespraManager.cpp
    Classes/app/UpdaterManager.cpp
    Classes/app/LifeCycle.cpp
    Classes/app/AppDelegate.cpp
    Classes/app/StartHook.cpp
    Classes/common/MainLayer.cpp
    Classes/common/NotificationDialog.cpp
    Classes/login/LogoLayer.cpp
    Classes/login/LoginLayer.cpp
    Classes/hall/HallLayer.cpp
    Classes/gamescene/MainGameLayer.cpp
    Classes/manager/LoginManagerScreen.cpp
    Classes/manager/HallManagerScreen.cpp
    Classes/manager/HallDialogManager.cpp
    Classes/manager/MainGameManagerScreen.cpp
    Classes/model/GameModelServer.cpp
  PUBLIC_DEPS q_common q_model q_transfers q_net q_foundation q_bridge q_stats)
# The game-server road: connection manager, main-thread delivery and the table controller.
if(TARGET q_gameserver)
  target_link_libraries(q_app PUBLIC q_gameserver)
else()
  target_link_libraries(q_app PUBLIC q_socket)
endif()

# The lifecycle tests drive the Java side through the recording classes of the JNI suite, in a real
# VM started after the crash-dump handler, as the host starts it.
quintara_test(app
  SOURCES
    tests/app/AppFixture.cpp
    tests/app/PumpTest.cpp
    tests/app/ScreenFlowTest.cpp
    tests/app/MessageBoxTest.cpp
    tests/app/LifeCycleTest.cpp
    tests/jni/TestJvm.cpp
    tests/peer/WebServicePeer.cpp
    tests/peer/CollectorPeer.cpp
    tests/stats/StatsTestSupport.cpp
  LIBS q_app q_test_assets ${QUINTARA_HTTPLIB} JNI::JVM ${CMAKE_DL_LIBS}
  ENV ${quintara_jvm_asan_env})
add_dependencies(test_app jni_test_classes stats_test_classes placeholder_pictures)
target_compile_definitions(test_app PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}"
                                            QUINTARA_STATS_CLASSES="${quintara_stats_classes}")
set_target_properties(test_app PROPERTIES ENABLE_EXPORTS ON)
# Nothing in the suite calls the natives itself: pull their object in so the VM finds them.
target_link_options(test_app PRIVATE -Wl,--undefined=Java_com_tarnwick_jni_Utils_setDevicedId
                                     -Wl,--undefined=Java_com_statistics_StatisticsUtil_onFetchAdid)

quintara_bench(app SOURCES bench/AppBench.cpp LIBS q_app q_test_assets)
