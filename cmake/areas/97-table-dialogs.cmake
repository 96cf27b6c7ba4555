# The result details, the card-type help and the invitation from a private table with its friends
# list: against the loopback dealer (and the web-service peer for the friend list), and their looks on
# a headless table with a stepped clock.
quintara_test(table_dialogs
  SOURCES
    tests/e2e/HandDriver.cpp
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/tabledialogs/ResultDetailTest.cpp
    tests/tabledialogs/InviteTest.cpp
    tests/tabledialogs/DialogLooksTest.cpp
    tests/tabledialogs/FriendsListTabTest.cpp
  LIBS q_test_support q_table_environment q_dealer_peer q_app q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)
