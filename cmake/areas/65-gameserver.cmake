# Classes/socket: the game-server road (client requests, server messages, connection manager,
# main-thread delivery) on the socket library, with the table controller and managers the messages
# call, as far as they call them.
quintara_area(gameserver
  SOURCES
    Classes/socket/BaseRequest.cpp
    Classes/socket/BaseResponse.cpp
    Classes/socket/BodyReader.cpp
    Classes/socket/CardText.cpp
    Classes/socket/ClientChatMsgBroadcast.cpp
    Classes/socket/ClientUserAddFriendRequest.cpp
    Classes/socket/ClientUserChatMsgRequest.cpp
    Classes/socket/ClientUserCreateDeskRequest.cpp
    Classes/socket/ClientUserGiftRequest.cpp
    Classes/socket/ClientUserInviteRequest.cpp
    Classes/socket/ClientUserJoinDeskRequest.cpp
    Classes/socket/ClientUserJoinSpDeskRequest.cpp
    Classes/socket/ClientUserQuitDeskRequest.cpp
    Classes/socket/ClientUserReadyRequest.cpp
    Classes/socket/ClientUserSitDownRequest.cpp
    Classes/socket/ClientUserStandByRequest.cpp
    Classes/socket/ClientUserSubmitCardRequest.cpp
    Classes/socket/ClientUserSubmitResponse.cpp
    Classes/socket/ConnectingThread.cpp
    Classes/socket/DefaultResponse.cpp
    Classes/socket/InviteIds.cpp
    Classes/socket/RequestEncoder.cpp
    Classes/socket/RequestResponseManager.cpp
    Classes/socket/ResponseDecoder.cpp
    Classes/socket/ResponseFactory.cpp
    Classes/socket/ResponseHandlerThread.cpp
    Classes/socket/ServerDeskStartBroadcast.cpp
    Classes/socket/ServerErrorResponse.cpp
    Classes/socket/ServerHandResultBroadcast.cpp
    Classes/socket/SeatEventBody.cpp
    Classes/socket/ServerNewPlayerBroadcast.cpp
    Classes/socket/ServerRawCardsResponse.cpp
    Classes/socket/ServerSnapshotResponse.cpp
    Classes/socket/ServerUserAddFriendResponse.cpp
    Classes/socket/ServerUserFantasyCardBroadcast.cpp
    Classes/socket/ServerUserGiftBroadcast.cpp
    Classes/socket/ServerUserHangonBroadcast.cpp
    Classes/socket/ServerUserInDeskResponse.cpp
    Classes/socket/ServerUserQuitDeskBroadcast.cpp
    Classes/socket/ServerUserReadyBroadcast.cpp
    Classes/socket/ServerUserReconnectBroadcast.cpp
    Classes/socket/ServerUserSitDownBroadcast.cpp
    Classes/socket/ServerUserStandByBroadcast.cpp
    Classes/socket/ServerUserSubmitBroadcast.cpp
    Classes/socket/ServerUserSubmitFantasyBroadcast.cpp
    Classes/socket/SocketResponseManager.cpp
    Classes/socket/SubmittedCards.cpp
    Classes/socket/UserPingRequest.cpp
    Classes/socket/UserPingResponse.cpp
    Classes/socket/UserSyncRequest.cpp
    Classes/socket/UserSyncResponse.cpp
    Classes/manager/MainGameManager.cpp
    Classes/manager/PrivateRoomManager.cpp
  PUBLIC_DEPS q_socket q_model q_net q_engine q_platform Threads::Threads)

quintara_test(gameserver
  SOURCES
    tests/gameserver/GameServerTestEnvironment.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/model/TableFixture.cpp
    tests/gameserver/GameServerTestSupport.cpp
    tests/peer/ServerMessages.cpp
    tests/gameserver/RequestTest.cpp
    tests/gameserver/GoldenMessages.cpp
    tests/gameserver/MessageReadTest.cpp
    tests/gameserver/MessageApplyTest.cpp
    tests/gameserver/ConnectionTest.cpp
  LIBS q_gameserver q_test_assets
  LABELS threads)

quintara_fuzz(gameserver_messages
  SOURCES fuzz/GameServerMessagesFuzz.cpp
  LIBS q_gameserver)

quintara_fuzz(table_messages
  SOURCES fuzz/TableMessagesFuzz.cpp
  LIBS q_gameserver
  RUNS 5000)

quintara_bench(gameserver
  SOURCES
    bench/GameServerBench.cpp
    tests/peer/WireBytes.cpp
  LIBS q_gameserver)
if(TARGET bench_gameserver)
  target_include_directories(bench_gameserver PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
