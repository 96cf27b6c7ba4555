/*
 * Turns game happenings into event texts and passes them to the controller, which caches and sends
 * them. init() builds the store, the controller and the sender in that order; until it has run,
 * recorded events are dropped. Foreground time is measured in spans, opened by init() and
 * onResume() and closed by onPause() or onExit(). One recursive mutex guards the state, so public
 * methods can call each other while holding it. It is taken before the store's mutex, and a thread
 * taking the two in reverse order could deadlock.
 */
#include "stats/Stats.h"

#include "engine/Log.h"
#include "stats/EventController.h"
#include "stats/EventProcessor.h"
#include "stats/EventStore.h"
#include "stats/ItemEvent.h"
#include "stats/LaunchEvent.h"
#include "stats/LaunchTimeEvent.h"
#include "stats/LoginEvent.h"
#include "stats/PayEvent.h"
#include "stats/StageEvent.h"
#include "stats/StatisticsUtl.h"
#include "stats/UpdateChannelEvent.h"
#include "stats/UpdateChannelOnlineEvent.h"

#include <sys/time.h>

using Guard = std::lock_guard<std::recursive_mutex>;

Stats* Stats::getInstance()
{
    static Stats instance;
    return &instance;
}

Stats::Stats() = default;

// The sender singleton is made inside init, after this one, so it is gone (its thread joined)
// before the store goes.
Stats::~Stats() = default;

void Stats::init(const std::string& collectorUrl, const std::string& signingKey, bool onlineChannel)
{
    Guard guard(mutex_);
    if (initialised_) {
        return;
    }
    // Comes first because the controller keeps working with this store and the sender receives a
    // pointer to it.
    store_ = std::make_unique<EventStore>();
    StatisticsUtl* util = StatisticsUtl::getInstance();
    deviceId_ = util->getDeviceID();
    const std::string packageName = util->getPackageName();
    const std::string deviceInfo = util->getDeviceInfo();
    const int32_t versionCode = util->getVersionCode();
    const std::string versionName = util->getVersionName();
    engine::Log::print("deviceID = %s, packageName = %s, deviceInfo = %s, versionCode = %d, versionName = %s",
                       deviceId_.c_str(), packageName.c_str(), deviceInfo.c_str(), versionCode, versionName.c_str());
    controller_ = std::make_unique<EventController>(signingKey, *store_, packageName, deviceId_, deviceInfo,
                                                    versionCode, versionName);
    EventProcessor::getInstance()->init(store_.get(), collectorUrl);
    // Asked for only once controller_ exists, as setAdID() ignores an id that arrives before that.
    util->getAdsID();
    startTime_ = getCurTime();
    onlineChannel_ = onlineChannel;
    // Set before the referrer check, so a channel update that follows from it is recorded and not
    // dropped.
    initialised_ = true;
    spanOpen_ = true;
    util->checkReferrerAfterInit();
    controller_->sendEventCached();
}

void Stats::launch()
{
    recordEvent(LaunchEvent().dump());
}

void Stats::onPause()
{
    Guard guard(mutex_);
    if (initialised_) {
        recordLaunchTime();
    }
}

void Stats::onResume()
{
    Guard guard(mutex_);
    if (initialised_) {
        // Sent before the clock is read, so the time this takes is not counted in the new span.
        controller_->sendEventCached();
        startTime_ = getCurTime();
        spanOpen_ = true;
    }
}

void Stats::onExit()
{
    Guard guard(mutex_);
    if (initialised_) {
        recordLaunchTime();
    }
}

void Stats::updateChannel(const std::string& channel)
{
    // Held already here because onlineChannel_ is read before recordEvent() takes the lock.
    Guard guard(mutex_);
    recordEvent(onlineChannel_ ? UpdateChannelOnlineEvent(channel).dump() : UpdateChannelEvent(channel).dump());
}

void Stats::setAdID(const std::string& adId)
{
    Guard guard(mutex_);
    if (controller_) {
        controller_->setAdID(adId);
        engine::Log::print("adid setted = %s", adId.c_str());
    }
}

void Stats::login()
{
    recordEvent(LoginEvent().dump());
}

void Stats::pay(const std::string& orderId, const std::string& productId, int32_t price, int32_t time,
                int32_t modifyType, int32_t modifyAmount, int32_t stageId, int32_t level)
{
    recordEvent(PayEvent(orderId, productId, price, time, modifyType, modifyAmount, stageId, level).dump());
}

void Stats::stage(int32_t stageId, int32_t passed, int32_t firstPlay, int32_t firstPass, int32_t playTime)
{
    recordEvent(StageEvent(stageId, passed, firstPlay, firstPass, playTime).dump());
}

void Stats::use(const std::string& item, int32_t amount, int32_t firstUse)
{
    recordEvent(ItemEvent(item, amount, firstUse).dump());
}

// Without an advertising id the event just stays cached. It goes out with a later send, such as
// the one in onResume() or the first event recorded once the id is known.
void Stats::recordEvent(const std::string& event)
{
    Guard guard(mutex_);
    if (!initialised_) {
        return;
    }
    engine::Log::print("record event = %s", event.c_str());
    controller_->cacheEvent(event);
    if (controller_->hasAdID() && !store_->getEventsCached().empty()) {
        controller_->sendEventCached();
    }
}

void Stats::recordLaunchTime()
{
    Guard guard(mutex_);
    // A pause followed by an exit would count the same span twice.
    if (!spanOpen_) {
        return;
    }
    // Closed before recording, so that whichever of pause and exit comes second finds nothing to
    // count until a resume opens a new span.
    spanOpen_ = false;
    const int64_t now = getCurTime();
    // Whole seconds, with the rest cut off: from 10000 to 72900 ms gives 62.
    const auto seconds = static_cast<int32_t>((now - startTime_) / 1000);
    engine::Log::print("curT = %lld, startT = %lld, delt = %d", static_cast<long long>(now),
                       static_cast<long long>(startTime_), seconds);
    recordEvent(LaunchTimeEvent(seconds).dump());
}

void Stats::sendEventCached()
{
    Guard guard(mutex_);
    if (controller_) {
        controller_->sendEventCached();
    }
}

// Milliseconds; 5 s and 250000 µs give 5250. It takes no lock itself, as its callers already hold
// the mutex that guards clock_.
int64_t Stats::getCurTime() const
{
    if (clock_) {
        return clock_();
    }
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

bool Stats::isInitialised()
{
    Guard guard(mutex_);
    return initialised_;
}

// The clock must return milliseconds. Set it before init(), or the first span would mix a start
// from one clock with an end from another.
void Stats::setClock(Clock clock)
{
    Guard guard(mutex_);
    clock_ = std::move(clock);
}

// Keeps other threads out across several calls; each lock() needs its unlock() on the same thread.
void Stats::lock()
{
    mutex_.lock();
}

void Stats::unlock()
{
    mutex_.unlock();
}
