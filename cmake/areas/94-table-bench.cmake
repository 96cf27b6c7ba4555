# The table's performance figures, not part of ctest:
#   taskset -c 2 bench_table_frame   (one frame of the three-seat table mid-hand)
#   bench_ten_hands                  (peak memory of a ten-hand session)
# Both drive the table screen through the loopback game server.
set(_table_bench_peer
  bench/TableBenchSession.cpp
  tests/peer/GameServerPeer.cpp
  tests/peer/WireBytes.cpp
  tests/peer/ServerMessages.cpp
  tests/peer/WebServicePeer.cpp)

quintara_bench(table_frame
  SOURCES bench/TableFrameBench.cpp ${_table_bench_peer}
  LIBS q_table q_test_assets ${QUINTARA_HTTPLIB})
if(TARGET bench_table_frame)
  target_include_directories(bench_table_frame PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()

quintara_bench(ten_hands
  SOURCES bench/TenHandMemory.cpp ${_table_bench_peer}
  LIBS q_table q_test_assets ${QUINTARA_HTTPLIB})
if(TARGET bench_ten_hands)
  target_include_directories(bench_ten_hands PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
