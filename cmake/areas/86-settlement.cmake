# The settlement's table managers: the hand-type effects and the settlement timeline.
quintara_test(settlement
  SOURCES
    tests/settlement/PokerTypeActTest.cpp
    tests/settlement/AccountTimelineTest.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets)

# The hand-result steps from the decoded message to the players' chips and the stored record.
quintara_test(settlement_hand_result
  SOURCES
    tests/peer/WireBytes.cpp
    tests/gameserver/GameServerTestSupport.cpp
    tests/settlement/HandResultSettlementTest.cpp
  LIBS q_test_support q_app)
