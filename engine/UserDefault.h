#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Typed key-value settings in an SQLite file. Every set is committed before it returns, through a
// write-ahead log: it survives the app's crash at once, without waiting for the disk, and a power
// loss may cost the last sets but never the file. A set the file cannot take (a full disk, a
// read-only file) is kept in memory instead: it reads back for the rest of the run, and the next
// set or flush tries to write it again. Safe from any thread.
class UserDefault {
public:
    static constexpr const char* kFileName = "settings.sqlite";

    // The store in the writable folder (FileUtils), opened at its first use.
    static UserDefault* getInstance();

    // A store on the given file; an empty path means the writable folder's file.
    explicit UserDefault(std::string filePath = "");
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    // Kept as decimal text; text that is not a whole 64-bit number reads as the default.
    std::int64_t getInt64ForKey(const std::string& key, std::int64_t defaultValue = 0);
    void setInt64ForKey(const std::string& key, std::int64_t value);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    void setFloatForKey(const std::string& key, float value);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    void setDoubleForKey(const std::string& key, double value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setStringForKey(const std::string& key, const std::string& value);

    void flush();

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    bool ensureOpen();
    void closeDatabase();
    int openFile(const std::string& path, int flags, std::string& error);
    void keepCorruptFileAside(const std::string& path, const std::string& error);
    void openInMemory(const std::string& path, const std::string& error);
    int prepareStatements(std::string& error);
    int attachPending(std::string& error);
    // Moves what the file could not take into it; true when nothing is left pending.
    bool writePending();
    template <typename T, typename Read>
    T readValue(const std::string& key, T defaultValue, Read read);
    template <typename Bind>
    void writeValue(const std::string& key, Bind bind);
    template <typename Bind>
    bool step(sqlite3_stmt* statement, const std::string& key, Bind bind);

    std::mutex mutex_;
    std::string filePath_;
    bool opened_ = false;
    Database db_;
    Statement select_;
    Statement upsert_;
    Statement upsertPending_;
    bool readOnly_ = false;
    bool pending_ = false;      // values wait in memory for the file
    bool writeFailing_ = false; // logged once until a write succeeds again
};

} // namespace engine
