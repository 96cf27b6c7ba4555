# tests/support, tests/model/TableFixture: what the suites share, built once. The reference rules need
# only the row rules, so the rules suite links no library above utils. The table suites' asset
# folder is an object library, so that its global environment registers in every binary linking it.
add_library(q_reference_rules STATIC tests/support/ReferenceRules.cpp)
target_include_directories(q_reference_rules PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes
                           ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(q_reference_rules PUBLIC q_utils)

add_library(q_test_support STATIC tests/model/TableFixture.cpp)
target_include_directories(q_test_support PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes
                           ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(q_test_support PUBLIC q_reference_rules q_app GTest::gtest)

add_library(q_table_environment OBJECT tests/table/TableTestEnvironment.cpp)
target_include_directories(q_table_environment PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes
                           ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(q_table_environment PUBLIC q_app q_test_assets GTest::gtest)
