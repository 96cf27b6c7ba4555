# Classes/gamescene: the Fantasyland arrangement screen (the fourteen-card layer, its placement
# rules, foul check and timeout fill, and the foul tip).
quintara_area(fantasy
  SOURCES
    Classes/gamescene/FantasyArrangement.cpp
    Classes/gamescene/FantasyFoulTipDialog.cpp
    Classes/gamescene/FantasyLayer.cpp
  PUBLIC_DEPS q_gamescene q_model q_common q_rules q_engine)

quintara_test(fantasy
  SOURCES
    tests/fantasy/FantasyEnvironment.cpp
    tests/fantasy/FantasyArrangementTest.cpp
    tests/fantasy/FantasyFoulTipDialogTest.cpp
    tests/fantasy/FantasyLayerTest.cpp
    tests/support/ReferenceRules.cpp
  LIBS q_fantasy q_test_assets)

quintara_bench(fantasy
  SOURCES bench/FantasyBench.cpp
  LIBS q_fantasy)
