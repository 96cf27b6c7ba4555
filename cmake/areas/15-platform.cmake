# platform/: what the Android side would give (log, JNI glue, crash dumps).
quintara_area(platform
  SOURCES
    platform/AndroidLog.cpp
  PUBLIC_DEPS q_engine)
