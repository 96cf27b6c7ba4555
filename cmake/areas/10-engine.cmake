# engine/: our 2D engine layer.
quintara_area(engine
  SOURCES
    engine/Log.cpp
  PUBLIC_DEPS Threads::Threads)
