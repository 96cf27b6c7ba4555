# Faults of the game server in the middle of a hand, end to end against the loopback peer.
quintara_test(e2e_faults
  SOURCES
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/peer/ServerMessages.cpp
    tests/e2e/faults/FaultFrames.cpp
    tests/e2e/faults/FaultTable.cpp
    tests/e2e/PeerFaultTest.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets
  LABELS threads)
