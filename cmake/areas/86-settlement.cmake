# The settlement's table managers: the hand-type effects and the settlement timeline. The server road
# and the table controller call them, and they drive the table's nodes, so the libraries refer to each
# other.
set(_settlement_sources
  Classes/manager/PokerTypeActManager.cpp
  Classes/manager/GameAccountManager.cpp)

quintara_area(settlement
  SOURCES ${_settlement_sources}
  PUBLIC_DEPS q_gameserver q_gamescene q_model q_engine)
target_link_libraries(q_gameserver PUBLIC q_settlement)
target_link_libraries(q_table PUBLIC q_settlement)

quintara_test(settlement
  SOURCES
    tests/model/TableFixture.cpp
    tests/table/TableTestEnvironment.cpp
    tests/settlement/PokerTypeActTest.cpp
    tests/settlement/AccountTimelineTest.cpp
  LIBS q_settlement q_table q_test_assets)

# The hand-result steps from the decoded message to the players' chips and the stored record.
quintara_test(settlement_hand_result
  SOURCES
    tests/model/TableFixture.cpp
    tests/peer/WireBytes.cpp
    tests/gameserver/GameServerTestSupport.cpp
    tests/settlement/HandResultSettlementTest.cpp
  LIBS q_settlement q_table)
