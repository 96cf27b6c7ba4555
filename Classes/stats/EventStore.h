#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class UserDefault;
}

// The two persistent lists of analytics: event texts not yet batched ("KEY_CACHED_LIST") and
// signed envelopes waiting for the collector ("KEY_SENDABLE_LIST"). They live in a file of their
// own, one row per element, so one append or removal costs the same at any length; each change is
// committed before it returns. Lists an older version kept as one ":::"-joined settings value each
// are taken over once, as they stand. Safe from any thread.
class EventStore {
public:
    static const std::string DELIMITER;
    static constexpr const char* CACHED_LIST_KEY = "KEY_CACHED_LIST";
    static constexpr const char* SENDABLE_LIST_KEY = "KEY_SENDABLE_LIST";
    static constexpr std::size_t MAX_EVENTS_TO_SEND = 1000;

    static constexpr const char* FILE_NAME = "stats_events.sqlite";

    // The lists in the folder's file (an empty folder means the writable one); old lists come
    // from the folder's settings file.
    explicit EventStore(std::string folder = "");
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    std::vector<std::string> getEventsCached();
    std::vector<std::string> getEventsToSend();
    void addEventCached(const std::string& event);
    void addEventToSend(const std::string& envelope);
    void removeEventCached(const std::string& event);
    void removeEventToSend(const std::string& envelope);
    void removeEventsCached(const std::vector<std::string>& events);
    void clear();
    bool isEventsToSendEmpty();

    // The oldest envelope (empty when none), and its removal only while it is still the oldest.
    std::string getFirstEventToSend();
    bool removeFirstEventToSend(const std::string& envelope);

    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
    static std::string join(const std::vector<std::string>& list, const std::string& separator);

    void lock();
    void unlock();

private:
    class Database;

    void open();
    void keepDamagedFileAside(const std::string& error);
    void takeOverOldLists(engine::UserDefault& settings);
    std::vector<std::string> read(const char* list);
    void change(const char* what, const std::function<int()>& work);
    static bool acceptable(const std::string& text);
    int dropOldestBeyondCap();

    std::recursive_mutex mutex_;
    std::string filePath_;
    std::unique_ptr<Database> db_;
};
