# The player card with its gift page, the table's gift panel and the friend request at a three-seat
# table against the loopback dealer and the web-service peer, toasts through the recording Java side;
# and their looks on a headless table.
quintara_test(player_card
  SOURCES
    tests/e2e/HandDriver.cpp
    tests/jni/TestJvm.cpp
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/cards/PlayerCardTest.cpp
    tests/cards/CardLooksTest.cpp
  LIBS q_test_support q_table_environment q_dealer_peer q_app q_test_assets ${QUINTARA_HTTPLIB} JNI::JVM ${CMAKE_DL_LIBS}
  ENV ${quintara_jvm_env}
  LABELS threads)
add_dependencies(test_player_card jni_test_classes)
target_compile_definitions(test_player_card PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}")
set_target_properties(test_player_card PROPERTIES ENABLE_EXPORTS ON)
target_link_options(test_player_card PRIVATE -Wl,--undefined=Java_com_tarnwick_jni_Utils_setDevicedId)

quintara_bench(best_hand SOURCES bench/BestHandBench.cpp LIBS q_app q_test_assets)
