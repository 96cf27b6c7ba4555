# The table controller, its managers and the twelve table dialogs (as plain dialogs until their
# contents land), on a headless table with a stepped clock against the loopback game server.
quintara_test(table
  SOURCES
    tests/table/DialogManagerTest.cpp
    tests/table/TurnTimerTest.cpp
    tests/table/ControllerTest.cpp
    tests/table/ButtonManagerTest.cpp
    tests/table/ArrangeTest.cpp
    tests/table/DealTest.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/peer/ServerMessages.cpp
    tests/table/HandTest.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets
  LABELS threads)
