# Classes/stats: analytics events, the signed envelope, the event store with its sender thread,
# the analytics front and the statistics bridge with its natives.
quintara_library(stats
  SOURCES
    Classes/stats/Event.cpp
    Classes/stats/LaunchEvent.cpp
    Classes/stats/LaunchTimeEvent.cpp
    Classes/stats/UpdateChannelOnlineEvent.cpp
    Classes/stats/UpdateChannelEvent.cpp
    Classes/stats/LoginEvent.cpp
    Classes/stats/ItemEvent.cpp
    Classes/stats/PayEvent.cpp
    Classes/stats/StageEvent.cpp
    Classes/stats/JsonData.cpp
    Classes/stats/EventController.cpp
    Classes/stats/EventStore.cpp
    Classes/stats/EventProcessor.cpp
    Classes/stats/StatisticsAndroidUtil.cpp
    Classes/stats/StatisticsNatives.cpp
    Classes/stats/StatsSettings.cpp
    Classes/stats/Stats.cpp
  PUBLIC_DEPS q_net q_utils q_platform q_engine CURL::libcurl nlohmann_json::nlohmann_json
    SQLite::SQLite3 Threads::Threads)
