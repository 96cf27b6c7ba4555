#pragma once

#include <string>

// Where analytics posts its envelopes and the key it signs them with: settings that replace the
// built-in values when present, so a build or a test can point them elsewhere at start. The key
// is never logged.
class StatsSettings {
public:
    static constexpr const char* COLLECTOR_URL_KEY = "KEY_STATS_COLLECTOR_URL";
    static constexpr const char* SIGNING_KEY_KEY = "KEY_STATS_SIGNING_KEY";
    static const char* const DEFAULT_COLLECTOR_URL;

    static std::string getCollectorUrl();
    static std::string getSigningKey();
};
