# Classes/gamescene: the table's nodes (cards, boards, hand-type bar and labels, deal trays and fold
# zone, seats, backdrop, top buttons, stake badge, countdowns and the chip badge), with the card-node
# helpers of PokerUtil.
quintara_test(gamescene
  SOURCES
    tests/gamescene/GameSceneFixture.cpp
    tests/gamescene/PokerNodeTest.cpp
    tests/gamescene/PokerSlotsNodeTest.cpp
    tests/gamescene/PokerTypeTest.cpp
    tests/gamescene/DealFoldTest.cpp
    tests/gamescene/TableDressTest.cpp
    tests/gamescene/PlayerNodeTest.cpp
  LIBS q_app q_test_assets)

# The table's nodes in a few states, saved as PNGs to be looked at:
#   table_nodes_look <build>/assets <output folder>
add_executable(table_nodes_look tools/TableNodesLook.cpp)
target_link_libraries(table_nodes_look PRIVATE q_app)

quintara_bench(gamescene
  SOURCES bench/TableNodesBench.cpp
  LIBS q_app q_test_assets)
