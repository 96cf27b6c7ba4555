# Classes/model: the table state (desk, players and seats, hand results, result records) and the
# table requests, with the chat record and report list it clears and reads.
quintara_test(model
  SOURCES
    tests/model/ResultRecordTest.cpp
    tests/model/PlayerTest.cpp
    tests/model/PlayerModelTest.cpp
    tests/model/GameDeskModelTest.cpp
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/net/NetTestSupport.cpp
    tests/model/PlayerModelWebTest.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/model/DeskRequestTest.cpp
  LIBS q_test_support q_app ${QUINTARA_HTTPLIB}
  LABELS threads)

quintara_fuzz(player_replies
  SOURCES fuzz/PlayerRepliesFuzz.cpp
  LIBS q_app)
