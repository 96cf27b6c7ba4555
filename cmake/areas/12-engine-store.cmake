# engine/: the notification centre, the settings store and the file lookups.
target_sources(q_engine PRIVATE
  engine/NotificationCenter.cpp
  engine/UserDefault.cpp
  engine/FileUtils.cpp)
target_link_libraries(q_engine PRIVATE SQLite::SQLite3)

quintara_test(engine_store
  SOURCES
    tests/engine_store/NotificationCenterTest.cpp
    tests/engine_store/FileUtilsTest.cpp
    tests/engine_store/UserDefaultTest.cpp
  LIBS q_engine
  LABELS threads)
