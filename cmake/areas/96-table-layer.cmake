# The table screen's node tree, its hand cells, its seat resets, its back key and its chat and gift
# switches, and where every button of the table and its dialogs answers, on a headless table with a
# stepped clock.
quintara_test(table_layer
  SOURCES
    tests/table/TableLayerTest.cpp
    tests/table/TouchAreaTest.cpp
  LIBS q_test_support q_table_environment q_app q_test_assets)
