#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class EventController;
class EventStore;

// The front of analytics: started once at launch, told of every pause, resume and exit by the
// lifecycle and of the channel and the advertising id by the Java side (on any thread). Every
// operation holds one recursive lock, taken before the store's.
class Stats {
public:
    using Clock = std::function<int64_t()>;

    static Stats* getInstance();

    // Starts analytics on the first call only.
    void init(const std::string& collectorUrl, const std::string& signingKey, bool onlineChannel);
    void launch();
    void onPause();
    void onResume();
    void onExit();
    void updateChannel(const std::string& channel);
    void setAdID(const std::string& adId);
    void login();
    void pay(const std::string& orderId, const std::string& productId, int32_t price, int32_t time,
             int32_t modifyType, int32_t modifyAmount, int32_t stageId, int32_t level);
    void stage(int32_t stageId, int32_t passed, int32_t firstPlay, int32_t firstPass, int32_t playTime);
    void use(const std::string& item, int32_t amount, int32_t firstUse);

    void recordEvent(const std::string& event);
    void recordLaunchTime();
    void sendEventCached();
    int64_t getCurTime() const;
    bool isInitialised();

    // The wall clock unless set (tests); an empty clock restores it.
    void setClock(Clock clock);

    void lock();
    void unlock();

    Stats(const Stats&) = delete;
    Stats& operator=(const Stats&) = delete;

private:
    Stats();
    ~Stats();

    std::unique_ptr<EventStore> store_;
    std::unique_ptr<EventController> controller_;
    std::string deviceId_;
    std::recursive_mutex mutex_;
    bool initialised_ = false;
    bool onlineChannel_ = false;
    // A foreground span is open from the start or a return to the foreground until it is recorded.
    bool spanOpen_ = false;
    int64_t startTime_ = 0;
    Clock clock_;
};
