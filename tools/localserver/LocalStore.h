#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace localserver {

// One player of the local web service.
struct Account {
    int uid = 0;
    std::string deviceId;
    std::string facebookId; // empty for a guest
    std::string name;
    int64_t chips = 0;
    int level = 1;
    int exp = 0;
    int hands = 0;
    int wins = 0;
};

// The local web service's players in one SQLite file. Every change is one transaction, so a crash
// loses at most the change under way and never leaves half of one.
// Threads: every call is safe from any thread.
class LocalStore {
public:
    static constexpr int64_t kStartingChips = 20000;
    static constexpr int kExpPerHand = 10;

    // Opens (or creates) the file; empty with the reason in error when that fails. A damaged file is
    // moved aside (kept as path.corrupt-<milliseconds>, with its log) and a fresh one made.
    static std::unique_ptr<LocalStore> open(const std::string& path, std::string& error);
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    std::optional<Account> byUid(int uid);
    std::optional<Account> byDevice(const std::string& deviceId);
    std::optional<Account> byFacebook(const std::string& facebookId);
    // A new guest with the starting chips; empty when the file refused it.
    std::optional<Account> createGuest(const std::string& deviceId);
    std::optional<Account> createFacebook(const std::string& facebookId, const std::string& name);
    // The device's guest account becomes the Facebook account, keeping its chips.
    bool bindFacebook(int uid, const std::string& facebookId, const std::string& name);
    // One hand's outcome: chips moved, experience gained (levels follow), hands and wins counted.
    bool settleHand(int uid, int64_t chipChange, bool won);
    // A verified purchase's chips; false for an unknown player.
    bool addChips(int uid, int64_t chips);

    // Runs work on the file under the store's lock; a write runs as one transaction, rolled back when
    // work fails. The services with tables of their own keep them in this file this way.
    bool run(const std::function<bool(sqlite3* db)>& work, bool write);

    // The experience a level needs to reach the next one.
    static int expToNext(int level) { return level * 100; }

private:
    explicit LocalStore(sqlite3* db);
    static std::unique_ptr<LocalStore> openFile(const std::string& path, std::string& error, bool& damaged);
    bool execute(const char* sql);
    std::optional<Account> find(const char* column, const std::string& value);
    std::optional<Account> insert(const std::string& deviceId, const std::string& facebookId,
                                  const std::string& name);

    std::mutex mutex_;
    sqlite3* db_;
};

} // namespace localserver
