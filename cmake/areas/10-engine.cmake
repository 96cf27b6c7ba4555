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
    engine/MoveBy.cpp
    engine/MoveTo.cpp
    engine/ScaleTo.cpp
    engine/RotateTo.cpp
    engine/RotateBy.cpp
    engine/FadeTo.cpp
    engine/FadeIn.cpp
    engine/FadeOut.cpp
    engine/DelayTime.cpp
    engine/Place.cpp
    engine/Show.cpp
    engine/Hide.cpp
    engine/CallFunc.cpp
    engine/Sequence.cpp
    engine/Spawn.cpp
    engine/Repeat.cpp
    engine/RepeatForever.cpp
    engine/ActionEase.cpp
    engine/EaseExponentialIn.cpp
    engine/EaseExponentialOut.cpp
    engine/EaseExponentialInOut.cpp
    engine/EaseInOut.cpp
    engine/Animation.cpp
    engine/Animate.cpp
    engine/Touch.cpp
    engine/EventListenerTouchOneByOne.cpp
    engine/EventListenerKeyboard.cpp
    engine/EventDispatcher.cpp
    engine/MenuItem.cpp
    engine/MenuItemSprite.cpp
    engine/Menu.cpp
  PUBLIC_DEPS Threads::Threads SQLite::SQLite3 PkgConfig::SDL2)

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
