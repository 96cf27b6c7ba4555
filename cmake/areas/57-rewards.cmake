# The lobby's reward and poster dialogs on their own: the login reward and its claim, the level-up
# rewards in turn, the bankruptcy relief, the poster with its picture cache, and the pop-up queue's
# order, against the loopback web service and picture host.
quintara_test(rewards
  SOURCES
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/peer/PicturePeer.cpp
    tests/hall/RewardDialogsTest.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)

quintara_bench(rewards SOURCES bench/RewardsBench.cpp LIBS q_app q_test_assets)
