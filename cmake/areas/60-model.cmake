# Classes/model: the table state (desk, players and seats, hand results, result records) and the
# table requests, with the chat record and report list it clears and reads, and the table managers
# as far as it calls them.
quintara_area(model
  SOURCES
    Classes/model/SingleCompareResuleData.cpp
    Classes/model/GameResultData.cpp
    Classes/model/AccountData.cpp
    Classes/model/PlayerResultData.cpp
    Classes/model/ResultRecord.cpp
    Classes/model/ResultRecordModel.cpp
    Classes/model/Player.cpp
    Classes/model/PlayerModel.cpp
    Classes/model/GameDeskModel.cpp
    Classes/model/ChatRecord.cpp
    Classes/model/ChatRecordModel.cpp
    Classes/model/BlacklistModel.cpp
    Classes/manager/PlayerManager.cpp
    Classes/manager/GameDialogManager.cpp
    Classes/manager/GameButtonManager.cpp
  PUBLIC_DEPS q_net q_rules q_engine nlohmann_json::nlohmann_json)
# The table requests go out through the game-server road, whose messages in turn write these models.
target_link_libraries(q_model PUBLIC q_gameserver)

quintara_test(model
  SOURCES
    tests/model/TableFixture.cpp
    tests/model/ResultRecordTest.cpp
    tests/model/PlayerTest.cpp
    tests/model/PlayerModelTest.cpp
    tests/model/GameDeskModelTest.cpp
    tests/peer/WebServicePeer.cpp
    tests/net/NetTestSupport.cpp
    tests/model/PlayerModelWebTest.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/model/DeskRequestTest.cpp
  LIBS q_model ${QUINTARA_HTTPLIB}
  LABELS threads)

quintara_fuzz(player_replies
  SOURCES fuzz/PlayerRepliesFuzz.cpp
  LIBS q_model)
