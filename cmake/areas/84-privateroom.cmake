# The private rooms: the room page with its room list and creation panel, the room invitation and
# the private-room controller, against the loopback web service and the loopback dealer, on the
# lobby in the phone's window.
quintara_test(privateroom
  SOURCES
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/privateroom/PrivateRoomFixture.cpp
    tests/privateroom/PrivateRoomRoadTest.cpp
    tests/privateroom/PrivateRoomScreensTest.cpp
  LIBS q_test_support q_table_environment q_dealer_peer q_app q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)

# The room list rebuilt over many rooms, as every load of the friends' rooms rebuilds it.
quintara_bench(privateroom SOURCES bench/PrivateRoomBench.cpp LIBS q_app q_test_assets)
