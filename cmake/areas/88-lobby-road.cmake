# The lobby side of the road to a table: the game model's game-server choice and seating request, the
# lobby's notice queue and join-table overlay, the private-room failures and the store manager that
# takes the table's store dialogs.
target_sources(q_app PRIVATE Classes/hall/PlayNowLoading.cpp)
target_sources(q_table PRIVATE Classes/manager/StoreManager.cpp)
# The game model's replies connect to the game server and report failed joins to the lobby screen
# and the private-room manager.
target_link_libraries(q_net PUBLIC q_app)

quintara_test(table_lobby_road
  SOURCES
    tests/model/TableFixture.cpp
    tests/table/TableTestEnvironment.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/peer/ServerMessages.cpp
    tests/peer/WebServicePeer.cpp
    tests/table/LobbyRoadTest.cpp
  LIBS q_table q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)
