# The table screen rebuilt from the table models after a join or a reconnect, on a headless table
# with a stepped clock.
quintara_test(table_snapshot
  SOURCES
    tests/table/SnapshotTest.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets
  LABELS threads)
