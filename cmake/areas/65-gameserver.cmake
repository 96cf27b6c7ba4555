# Classes/socket: the game-server road (client requests, server messages, connection manager,
# main-thread delivery) on the socket library, with the table controller and managers the messages
# call.
quintara_test(gameserver
  SOURCES
    tests/gameserver/GameServerTestEnvironment.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/gameserver/GameServerTestSupport.cpp
    tests/peer/ServerMessages.cpp
    tests/gameserver/RequestTest.cpp
    tests/gameserver/GoldenMessages.cpp
    tests/gameserver/MessageReadTest.cpp
    tests/gameserver/MessageApplyTest.cpp
    tests/gameserver/ConnectionTest.cpp
  LIBS q_test_support q_app q_test_assets
  LABELS threads)

quintara_fuzz(gameserver_messages
  SOURCES fuzz/GameServerMessagesFuzz.cpp
  LIBS q_app)

quintara_fuzz(table_messages
  SOURCES fuzz/TableMessagesFuzz.cpp
  LIBS q_app
  RUNS 5000)

quintara_bench(gameserver
  SOURCES
    bench/GameServerBench.cpp
    tests/peer/WireBytes.cpp
  LIBS q_app)

# Its soak and flood cases measure the client against a busy peer: run alone, not beside other suites.
set_tests_properties(gameserver PROPERTIES RUN_SERIAL TRUE)
