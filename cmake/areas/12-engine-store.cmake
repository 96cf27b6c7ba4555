# engine/: the notification centre, the settings store and the file lookups.
quintara_test(engine_store
  SOURCES
    tests/engine_store/NotificationCenterTest.cpp
    tests/engine_store/FileUtilsTest.cpp
    tests/engine_store/UserDefaultTest.cpp
  LIBS q_engine
  LABELS threads)
