# The settlement's table managers: the hand-type effects and the settlement timeline.
quintara_test(settlement
  SOURCES
    tests/model/TableFixture.cpp
    tests/table/TableTestEnvironment.cpp
    tests/settlement/PokerTypeActTest.cpp
    tests/settlement/AccountTimelineTest.cpp
  LIBS q_app q_test_assets)

# The hand-result steps from the decoded message to the players' chips and the stored record.
quintara_test(settlement_hand_result
  SOURCES
    tests/model/TableFixture.cpp
    tests/peer/WireBytes.cpp
    tests/gameserver/GameServerTestSupport.cpp
    tests/settlement/HandResultSettlementTest.cpp
  LIBS q_app)
