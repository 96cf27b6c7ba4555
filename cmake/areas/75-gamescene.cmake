# Classes/gamescene: the table's nodes (cards, boards, hand-type bar and labels, deal trays and fold
# zone, seats, backdrop, top buttons, stake badge, countdowns and the chip badge), with the card-node
# helpers of PokerUtil, which need the engine that the rules stay free of.
quintara_area(gamescene
  SOURCES
    Classes/manager/MainGameManagerFantasy.cpp
    Classes/utils/PokerUtilNodes.cpp
    Classes/gamescene/PokerNode.cpp
    Classes/gamescene/PokerTypeNode.cpp
    Classes/gamescene/PokerTypeBtnBar.cpp
    Classes/gamescene/PokerSlotsNode.cpp
    Classes/gamescene/SendPokerBgNode.cpp
    Classes/gamescene/SendPokerActNode.cpp
    Classes/gamescene/AbondonPokerNode.cpp
    Classes/gamescene/AbondonPokerNodeTest.cpp
    Classes/gamescene/MainGameBgNode.cpp
    Classes/gamescene/MainGameBtnNode.cpp
    Classes/gamescene/DeskStakeNode.cpp
    Classes/gamescene/AutoReadyCountdownNode.cpp
    Classes/gamescene/ReadyCountdownNode.cpp
    Classes/gamescene/PlayerCoinNode.cpp
    Classes/gamescene/ScoreNode.cpp
    Classes/gamescene/PlayerNode.cpp
    Classes/gamescene/GiveCoinNode.cpp
  PUBLIC_DEPS q_common q_model q_rules q_foundation q_engine)

quintara_test(gamescene
  SOURCES
    tests/gamescene/GameSceneFixture.cpp
    tests/gamescene/PokerNodeTest.cpp
    tests/gamescene/PokerSlotsNodeTest.cpp
    tests/gamescene/PokerTypeTest.cpp
    tests/gamescene/DealFoldTest.cpp
    tests/gamescene/TableDressTest.cpp
    tests/gamescene/PlayerNodeTest.cpp
  LIBS q_gamescene q_test_assets)

# The table's nodes in a few states, saved as PNGs to be looked at:
#   table_nodes_look <build>/assets <output folder>
add_executable(table_nodes_look tools/TableNodesLook.cpp)
target_link_libraries(table_nodes_look PRIVATE q_gamescene)

quintara_bench(gamescene
  SOURCES bench/TableNodesBench.cpp
  LIBS q_gamescene q_test_assets)
