# Classes/gamescene: the placement rules of the user's board, and the Fantasyland arrangement
# screen (the fourteen-card layer, its placement
# rules, foul check and timeout fill, and the foul tip).
quintara_test(fantasy
  SOURCES
    tests/fantasy/FantasyEnvironment.cpp
    tests/fantasy/FantasyArrangementTest.cpp
    tests/fantasy/BoardArrangementTest.cpp
    tests/fantasy/FantasyFoulTipDialogTest.cpp
    tests/fantasy/FantasyLayerTest.cpp
  LIBS q_test_support q_app q_test_assets)

quintara_bench(fantasy
  SOURCES bench/FantasyBench.cpp
  LIBS q_app)
