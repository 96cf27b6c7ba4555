# A table visit from entry to departure: the chat blocks kept per user across visits and the user's
# own stand-ups with their notices, on a headless table with a stepped clock.
quintara_test(table_visit
  SOURCES
    tests/table/TableVisitTest.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets)
