# The seat controller's pieces around the seats (bubbles, sit-down buttons, gifts, the Fantasyland
# seat) on a headless table with a stepped clock, the sit-down request against the loopback server.
quintara_test(table_seats
  SOURCES
    tests/table/SeatTest.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets
  LABELS threads)
