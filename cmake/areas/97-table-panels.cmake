# The panels of the table's top buttons (chat with its record and history, settings, back menu) at a
# table against the loopback dealer, and their looks on a headless table with a stepped clock.
quintara_test(table_panels
  SOURCES
    tests/e2e/HandDriver.cpp
    tests/panels/TablePanelsTest.cpp
    tests/panels/PanelLooksTest.cpp
  LIBS q_test_support q_table_environment q_dealer_peer q_app q_test_assets
  LABELS threads)
