# The loopback dealer: a small game server for tests that deals, checks and scores whole hands over the
# protocol. Other suites and benchmarks link it.
add_library(q_dealer_peer STATIC
  tests/peer/DealerOutbox.cpp
  tests/peer/DealerPeer.cpp
  tests/peer/DealerPlanner.cpp
  tests/peer/DealerRules.cpp
  tests/peer/DealerTable.cpp
  tests/peer/GameServerPeer.cpp
  tests/peer/ServerMessages.cpp
  tests/peer/WireBytes.cpp
  tests/support/ReferenceRules.cpp)
target_include_directories(q_dealer_peer PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/Classes)
target_link_libraries(q_dealer_peer PUBLIC q_utils q_SocketClient Threads::Threads)

# Whole hands at the table against the dealer, headless on the stepped clock.
quintara_test(e2e_hands
  SOURCES
    tests/e2e/HandDriver.cpp
    tests/e2e/DealerRulesTest.cpp
    tests/e2e/WholeHandTest.cpp
    tests/e2e/TenHandsTest.cpp
    tests/e2e/RejoinTest.cpp
    tests/e2e/FourteenRejoinTest.cpp
    tests/e2e/FantasyHandTest.cpp
    tests/e2e/DealerChecksTest.cpp
  LIBS q_test_support q_table_environment q_dealer_peer q_app q_test_assets
  LABELS threads)
