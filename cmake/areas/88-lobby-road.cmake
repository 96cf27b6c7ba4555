# The lobby side of the road to a table: the game model's game-server choice and seating request, the
# lobby's notice queue and join-table overlay, the private-room failures and the store manager that
# takes the table's store dialogs.
quintara_test(table_lobby_road
  SOURCES
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/peer/ServerMessages.cpp
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/table/LobbyRoadTest.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)
