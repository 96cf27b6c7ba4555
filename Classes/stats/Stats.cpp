#include "stats/Stats.h"

#include "utils/CurrentTimeMillis.h"

Stats* Stats::getInstance()
{
    static Stats instance;
    return &instance;
}

void Stats::init(const std::string& collectorUrl, const std::string& signingKey, bool onlineChannel)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    collectorUrl_ = collectorUrl;
    signingKey_ = signingKey;
    startTime_ = getCurTime();
    onlineChannel_ = onlineChannel;
    initialised_ = true;
}

void Stats::launch()
{
    recordEvent("game_open");
}

void Stats::onPause()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (initialised_) {
        recordEvent("apk_time");
    }
}

void Stats::onResume()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (initialised_) {
        startTime_ = getCurTime();
    }
}

bool Stats::isInitialised() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return initialised_;
}

std::vector<std::string> Stats::getCachedEvents() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return cachedEvents_;
}

void Stats::recordEvent(const std::string& event)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    cachedEvents_.push_back(event);
}

int64_t Stats::getCurTime()
{
    return CurrentTimeMillis::get();
}
