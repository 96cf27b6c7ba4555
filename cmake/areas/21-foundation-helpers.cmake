# Classes/utils and Classes/resources: number, time and URL texts, screen metrics, random numbers,
# conversions, JSON access, MD5, the UI text table and the shared view helpers.
quintara_test(foundation_helpers
  SOURCES
    tests/foundation_helpers/CodingUtilTest.cpp
    tests/foundation_helpers/JSONHelperTest.cpp
    tests/foundation_helpers/MD5Test.cpp
    tests/foundation_helpers/RUtilsTest.cpp
    tests/foundation_helpers/RandomTest.cpp
    tests/foundation_helpers/ScreenTest.cpp
    tests/foundation_helpers/StopAllActUtilTest.cpp
    tests/foundation_helpers/StringConverterTest.cpp
    tests/foundation_helpers/TextFillTest.cpp
    tests/foundation_helpers/TextWrapTest.cpp
    tests/foundation_helpers/VespraUtilTest.cpp
  LIBS q_app)

quintara_bench(foundation_helpers
  SOURCES bench/FoundationHelpersBench.cpp
  LIBS q_utils)

quintara_fuzz(foundation_helpers
  SOURCES fuzz/FoundationHelpersFuzz.cpp
  LIBS q_app)
