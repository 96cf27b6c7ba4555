# The mission model, manager, pages and dialog against the loopback web service.

quintara_test(mission
  SOURCES
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/net/NetTestSupport.cpp
    tests/mission/MissionEnvironment.cpp
    tests/mission/MissionModelTest.cpp
    tests/mission/MissionPageTest.cpp
    tests/mission/MissionDialogTest.cpp
  LIBS q_app q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)

quintara_bench(mission
  SOURCES bench/MissionBench.cpp
  LIBS q_app q_test_assets)

# The dialog on each of its tabs, saved as PNGs to be looked at:
#   mission_dialog_look <build>/assets <output folder>
add_executable(mission_dialog_look tools/MissionDialogLook.cpp)
target_link_libraries(mission_dialog_look PRIVATE q_app)
