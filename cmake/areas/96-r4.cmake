# Returning to a hand against the loopback dealer, where the snapshot carries the user's dealt cards.
quintara_test(r4
  SOURCES
    tests/model/TableFixture.cpp
    tests/table/TableTestEnvironment.cpp
    tests/e2e/HandDriver.cpp
    tests/e2e/FourteenRejoinTest.cpp
  LIBS q_dealer_peer q_table q_test_assets
  LABELS threads)
