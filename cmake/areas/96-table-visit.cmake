# A table visit from entry to departure: the chat blocks kept per user across visits and the user's
# own stand-ups with their notices, on a headless table with a stepped clock.
quintara_test(table_visit
  SOURCES
    tests/model/TableFixture.cpp
    tests/table/TableTestEnvironment.cpp
    tests/table/TableVisitTest.cpp
  LIBS q_app q_test_assets)
