# engine/: the visual half of the engine layer (pictures, text, nodes that draw, audio, rendering).
target_sources(q_engine PRIVATE
  engine/AssetLocator.cpp
  engine/AudioEngine.cpp)
target_link_libraries(q_engine PUBLIC PkgConfig::SDL2)

quintara_test(engine_visuals
  SOURCES
    tests/engine_visuals/AudioEngineTest.cpp
  LIBS q_engine)
