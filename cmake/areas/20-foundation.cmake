# Classes/: the foundation (constants, texts, resources, settings, sound, helpers).
quintara_area(foundation
  SOURCES
    cmake/empty.cpp
  PUBLIC_DEPS q_engine q_platform nlohmann_json::nlohmann_json)
