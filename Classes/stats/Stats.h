#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// The front of analytics as far as the lifecycle drives it: started once at launch, told of every
// pause and resume. The events it records wait in its cache until the sender takes them.
class Stats {
public:
    static Stats* getInstance();

    void init(const std::string& collectorUrl, const std::string& signingKey, bool onlineChannel);
    void launch();
    void onPause();
    void onResume();

    bool isInitialised() const;
    std::vector<std::string> getCachedEvents() const;

    Stats(const Stats&) = delete;
    Stats& operator=(const Stats&) = delete;

private:
    Stats() = default;

    void recordEvent(const std::string& event);
    static int64_t getCurTime();

    mutable std::recursive_mutex mutex_;
    std::string collectorUrl_;
    std::string signingKey_;
    bool onlineChannel_ = false;
    bool initialised_ = false;
    int64_t startTime_ = 0;
    std::vector<std::string> cachedEvents_;
};
