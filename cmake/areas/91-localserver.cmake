# tools/localserver/: the local web service and game server, a program of their own (never part of
# libquintara). They grow from the tests' loopback peers and link them.
# The purchase verifier checks the billing stand-in's signature with libcrypto.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
add_library(q_web_peer STATIC tests/peer/LoopbackHttpServer.cpp tests/peer/WebServicePeer.cpp tests/peer/PurchaseVerifier.cpp)
target_include_directories(q_web_peer PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(q_web_peer PUBLIC nlohmann_json::nlohmann_json ${QUINTARA_HTTPLIB} Threads::Threads
  OpenSSL::Crypto)

add_library(q_local_server STATIC
  tools/localserver/ChangeFlags.cpp
  tools/localserver/LocalGameServer.cpp
  tools/localserver/LocalHttpFront.cpp
  tools/localserver/LocalStore.cpp
  tools/localserver/LocalWebService.cpp
  tools/localserver/OfferService.cpp
  tools/localserver/PlayerService.cpp
  tools/localserver/RewardService.cpp
  tools/localserver/RoomGate.cpp
  tools/localserver/SocialService.cpp
  tools/localserver/WebArgs.cpp)
target_include_directories(q_local_server PUBLIC ${CMAKE_SOURCE_DIR}/tools/localserver)
target_link_libraries(q_local_server PUBLIC q_dealer_peer q_web_peer SQLite::SQLite3)

add_executable(quintara_local_server tools/localserver/LocalServerMain.cpp)
target_link_libraries(quintara_local_server PRIVATE q_local_server)

quintara_test(localserver
  SOURCES
    tests/net/NetTestSupport.cpp
    tests/localserver/LocalStoreTest.cpp
    tests/localserver/LocalWebServiceTest.cpp
    tests/localserver/LocalServicesTest.cpp
    tests/localserver/BatchClient.cpp
    tests/localserver/LocalGameServerTest.cpp
    tests/localserver/SharedTableTest.cpp
    tests/localserver/WebServiceLimitsTest.cpp
    tests/localserver/WireClient.cpp
  LIBS q_local_server q_app
  LABELS threads)
# The limits are tried on the program itself, run as a child process.
if(TARGET test_localserver)
  add_dependencies(test_localserver quintara_local_server)
endif()

quintara_bench(localserver
  SOURCES bench/LocalServerBench.cpp
  LIBS q_local_server)
if(TARGET bench_localserver)
  add_dependencies(bench_localserver quintara_host)
endif()

# The client's road to a table (web service, socket, table screen) against the local servers.
quintara_test(localserver_road
  SOURCES
    tests/localserver/LocalTableRoadTest.cpp
  LIBS q_test_support q_table_environment q_local_server q_app q_test_assets
  LABELS threads)

# Two players the whole way on the local servers: one the whole client with its lobby, the other the
# same batches and frames spoken by the test.
quintara_test(localserver_whole_road
  SOURCES
    tests/app/AppFixture.cpp
    tests/localserver/BatchClient.cpp
    tests/localserver/WireClient.cpp
    tests/localserver/LocalWholeRoadTest.cpp
  LIBS q_local_server q_app q_test_assets
  LABELS threads)
if(TARGET test_localserver_whole_road)
  add_dependencies(test_localserver_whole_road placeholder_pictures)
endif()

quintara_fuzz(local_web_requests
  SOURCES fuzz/LocalWebRequestsFuzz.cpp
  LIBS q_local_server
  RUNS 5000
  MAX_LEN 8192)

quintara_fuzz(local_game_frames
  SOURCES fuzz/LocalGameFramesFuzz.cpp
  LIBS q_local_server
  RUNS 1000)

# Its soak and flood cases measure the client against a busy peer: run alone, not beside other suites.
set_tests_properties(localserver PROPERTIES RUN_SERIAL TRUE)
