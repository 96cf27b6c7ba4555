# The analytics suite: the signed envelope, the event store and its sender against a loopback
# collector, and the front with the statistics bridge in a real VM.

# The recording twin of the app's statistics class, defined into the suite's real VM.
set(quintara_stats_java ${CMAKE_SOURCE_DIR}/tests/jni/java/com/statistics/StatisticsUtil.java)
set(quintara_stats_classes ${CMAKE_BINARY_DIR}/stats-classes)
add_custom_command(
  OUTPUT ${quintara_stats_classes}/com/statistics/StatisticsUtil.class
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -d ${quintara_stats_classes} ${quintara_stats_java}
  DEPENDS ${quintara_stats_java}
  COMMENT "Compiling the statistics test class")
add_custom_target(stats_test_classes DEPENDS ${quintara_stats_classes}/com/statistics/StatisticsUtil.class)

quintara_test(stats
  SOURCES
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/CollectorPeer.cpp
    tests/jni/TestJvm.cpp
    tests/stats/StatsTestSupport.cpp
    tests/stats/SigningTest.cpp
    tests/stats/EventStoreTest.cpp
    tests/stats/EventProcessorTest.cpp
    tests/stats/StatsTest.cpp
  LIBS q_stats ${QUINTARA_HTTPLIB} JNI::JVM ${CMAKE_DL_LIBS}
  ENV ${quintara_jvm_env}
  LABELS threads)
add_dependencies(test_stats stats_test_classes)
target_compile_definitions(test_stats PRIVATE QUINTARA_JNI_CLASSES="${quintara_jni_classes}"
                                              QUINTARA_STATS_CLASSES="${quintara_stats_classes}")
set_target_properties(test_stats PROPERTIES ENABLE_EXPORTS ON)

quintara_bench(stats SOURCES bench/StatsBench.cpp tests/peer/LoopbackHttpServer.cpp tests/peer/CollectorPeer.cpp LIBS q_stats ${QUINTARA_HTTPLIB})
# Nothing in the suite calls the natives itself: pull their object in so the VM finds them.
target_link_options(test_stats PRIVATE -Wl,--undefined=Java_com_statistics_StatisticsUtil_onFetchAdid)

# Each input is a database file written to disk and opened: fewer runs.
quintara_fuzz(stored_files
  SOURCES fuzz/StoredFilesFuzz.cpp
  LIBS q_app
  RUNS 3000
  MAX_LEN 65536)
