# Classes/gamescene: the Fantasyland arrangement screen (the fourteen-card layer, its placement
# rules, foul check and timeout fill, and the foul tip).
quintara_area(fantasy
  SOURCES
    Classes/gamescene/FantasyArrangement.cpp
  PUBLIC_DEPS q_rules q_engine)

quintara_test(fantasy
  SOURCES
    tests/fantasy/FantasyArrangementTest.cpp
  LIBS q_fantasy)

quintara_bench(fantasy
  SOURCES bench/FantasyBench.cpp
  LIBS q_fantasy)
