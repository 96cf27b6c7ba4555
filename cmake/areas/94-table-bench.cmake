# The table's performance figures, not part of ctest:
#   taskset -c 2 bench_table_frame   (one frame of the three-seat table mid-hand, also with the chat
#                                     history open; the thousandth chat line of a visit; building the
#                                     table screen with its twelve dialogs)
#   bench_ten_hands                  (peak memory of a ten-hand session)
# Both drive the table screen through a loopback game server (scripted, or the dealer).
set(_table_bench_client bench/TableBenchSession.cpp tests/peer/LoopbackHttpServer.cpp tests/peer/WebServicePeer.cpp)

quintara_bench(table_frame
  SOURCES bench/TableFrameBench.cpp ${_table_bench_client}
  LIBS q_dealer_peer q_app q_test_assets ${QUINTARA_HTTPLIB})
quintara_bench(ten_hands
  SOURCES bench/TenHandMemory.cpp ${_table_bench_client}
  LIBS q_dealer_peer q_app q_test_assets ${QUINTARA_HTTPLIB})
