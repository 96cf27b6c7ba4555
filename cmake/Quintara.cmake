# Helpers shared by the library files in cmake/libs/ and the area files in cmake/areas/.
#
# A library is a static library of PIC objects; the shared library libquintara.so bundles every one.
# Test binaries link the libraries they exercise.

set_property(GLOBAL PROPERTY QUINTARA_LIBRARY_TARGETS "")

# What the ThreadSanitizer and fuzz runs build: only the binaries they run.
add_custom_target(threaded_tests)
add_custom_target(fuzz_targets)

# quintara_library(<name> SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
function(quintara_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(q_${name} STATIC ${A_SOURCES})
  target_include_directories(q_${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
  target_link_libraries(q_${name} PUBLIC ${A_PUBLIC_DEPS} PRIVATE ${A_DEPS})
  set_property(GLOBAL APPEND PROPERTY QUINTARA_LIBRARY_TARGETS q_${name})
endfunction()

# A binary that links the app, fuzz targets too, gets what the app's launch hands the controllers,
# at its start.
function(quintara_app_start_hooks target libs)
  if("q_app" IN_LIST libs OR "q_test_support" IN_LIST libs OR "q_table_environment" IN_LIST libs)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/AppStartHooks.cpp)
  endif()
endfunction()

# quintara_test(<name> SOURCES ... LIBS ... [ENV ...] [LABELS ...])
# One binary per suite; ctest runs it as one test so a shared JVM or singleton lives once per run.
function(quintara_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(test_${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/FailureRecap.cpp)
  quintara_app_start_hooks(test_${name} "${T_LIBS}")
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes
                             ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
                        Threads::Threads)
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;${T_ENV}"
                       LABELS "${T_LABELS}")
  if("threads" IN_LIST T_LABELS)
    add_dependencies(threaded_tests test_${name})
  endif()
endfunction()

# quintara_bench(<name> SOURCES ... LIBS ...)
function(quintara_bench name)
  if(NOT QUINTARA_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(bench_${name} ${B_SOURCES})
  quintara_app_start_hooks(bench_${name} "${B_LIBS}")
  # Benchmarks share the tests' loopback peers and support helpers.
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(bench_${name} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
endfunction()

# quintara_fuzz(<name> SOURCES ... LIBS ... [RUNS n] [MAX_LEN bytes])
# Built only in the clang fuzz build; ctest runs each target for a short fixed number of inputs,
# starting from the seeds in fuzz/corpus/<name> when there are any. What a run finds goes to the
# build folder, never into the seeds.
function(quintara_fuzz name)
  if(NOT QUINTARA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "RUNS;MAX_LEN" "SOURCES;LIBS" ${ARGN})
  if(NOT F_RUNS)
    set(F_RUNS 20000)
  endif()
  if(NOT F_MAX_LEN)
    set(F_MAX_LEN 4096)
  endif()
  set(corpus "")
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
    set(corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
  add_executable(fuzz_${name} ${F_SOURCES})
  quintara_app_start_hooks(fuzz_${name} "${F_LIBS}")
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  add_test(NAME fuzz_${name} COMMAND fuzz_${name} -runs=${F_RUNS} -seed=1 -max_len=${F_MAX_LEN} -rss_limit_mb=512
           ${corpus})
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz TIMEOUT 300)
  add_dependencies(fuzz_targets fuzz_${name})
endfunction()

# The one shared library of the system: every library, whole.
function(quintara_finish_library)
  get_property(libraries GLOBAL PROPERTY QUINTARA_LIBRARY_TARGETS)
  add_library(quintara SHARED ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  set(archives "")
  foreach(library IN LISTS libraries)
    list(APPEND archives "$<TARGET_FILE:${library}>")
  endforeach()
  # Every object of every library goes in, even those no other object refers to (JNI entry points).
  target_link_options(quintara PRIVATE -Wl,--whole-archive ${archives} -Wl,--no-whole-archive)
  target_link_libraries(quintara PUBLIC ${libraries})
  target_include_directories(quintara PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
endfunction()
