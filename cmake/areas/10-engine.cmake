# engine/: our 2D engine layer (the headless core; the visual half adds its sources from its own file).
quintara_area(engine
  SOURCES
    engine/Log.cpp
    engine/Ref.cpp
    engine/AutoreleasePool.cpp
    engine/Node.cpp
    engine/Scene.cpp
    engine/Layer.cpp
    engine/Application.cpp
    engine/GLView.cpp
    engine/Director.cpp
    engine/Scheduler.cpp
    engine/ActionManager.cpp
    engine/Action.cpp
    engine/ActionInterval.cpp
    engine/ActionInstant.cpp
    engine/Touch.cpp
    engine/EventListenerTouchOneByOne.cpp
    engine/EventListenerKeyboard.cpp
    engine/EventDispatcher.cpp
  PUBLIC_DEPS Threads::Threads SQLite::SQLite3 PkgConfig::SDL2)
