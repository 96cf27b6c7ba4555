# The table screen's buttons, the five-card act, the discard rows and the Fantasyland screen it holds,
# driven on a headless table with a stepped clock.
quintara_test(table_screen
  SOURCES
    tests/table/TableScreenTest.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets)
