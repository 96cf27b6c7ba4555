# engine/: the headless core of the engine layer (nodes, actions, scheduler, events, menus).
quintara_test(engine
  SOURCES
    tests/engine/NodeTest.cpp
    tests/engine/ActionTest.cpp
    tests/engine/SchedulerTest.cpp
    tests/engine/EventDispatcherTest.cpp
    tests/engine/MenuTest.cpp
    tests/engine/DirectorTest.cpp
  LIBS q_engine
  LABELS threads)

quintara_bench(engine SOURCES bench/EngineBench.cpp LIBS q_engine)
