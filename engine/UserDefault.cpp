#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

const char* const kSchema = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)";
// What the file could not take lives in an attached in-memory table, read ahead of the file's.
const char* const kPendingSchema =
    "ATTACH DATABASE ':memory:' AS pending; "
    "CREATE TABLE pending.settings (key TEXT PRIMARY KEY NOT NULL, value)";
const char* const kSelect =
    "SELECT value FROM (SELECT value, 0 AS rank FROM pending.settings WHERE key = ?1 "
    "UNION ALL SELECT value, 1 FROM main.settings WHERE key = ?1) ORDER BY rank LIMIT 1";
const char* const kUpsert = "INSERT OR REPLACE INTO main.settings (key, value) VALUES (?1, ?2)";
const char* const kUpsertPending = "INSERT OR REPLACE INTO pending.settings (key, value) VALUES (?1, ?2)";
const char* const kMovePending =
    "BEGIN; INSERT OR REPLACE INTO main.settings SELECT key, value FROM pending.settings; "
    "DELETE FROM pending.settings; COMMIT";

bool isCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string columnText(sqlite3_stmt* statement) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const int length = sqlite3_column_bytes(statement, 0);
    return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

// Runs one statement whose rows are not needed; the SQLite code, with the message on failure.
int execute(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        error = message ? message : sqlite3_errstr(code);
    }
    sqlite3_free(message);
    return code;
}

// SQLite's own check of the file, the key index against its table too (a damaged index passes the
// quick check and then fails every read and write by key); damage reads as SQLITE_CORRUPT.
int integrityCheck(sqlite3* db, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr);
    if (code != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return code;
    }
    code = sqlite3_step(raw);
    if (code == SQLITE_ROW) {
        const std::string verdict = columnText(raw);
        code = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        error = verdict;
    } else {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(raw);
    return code;
}

constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
// Not SQLITE_OPEN_READONLY: the in-memory table of pending values is attached with the same flags.
constexpr int kReadAsItStands = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;

// The files SQLite keeps beside a settings file; each belongs to that file alone.
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

// A file this process can read but not change, or that lies in a folder it cannot change.
bool onlyReadable(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return ::access(path.c_str(), R_OK) == 0 &&
           (::access(path.c_str(), W_OK) != 0 || ::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0);
}

// The file as an SQLite URI that reads it as it stands, with no log or lock files of its own.
std::string asItStands(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c) != nullptr) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

bool renameIfPresent(const std::string& from, const std::string& to) {
    std::error_code error;
    if (!std::filesystem::exists(from, error)) {
        return true;
    }
    std::filesystem::rename(from, to, error);
    return !error;
}

} // namespace

void UserDefault::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void UserDefault::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

UserDefault::UserDefault(std::string filePath) : filePath_(std::move(filePath)) {}

UserDefault::~UserDefault() {
    closeDatabase();
}

bool UserDefault::ensureOpen() {
    if (opened_) {
        return db_ != nullptr;
    }
    opened_ = true;
    if (filePath_.empty()) {
        filePath_ = FileUtils::getInstance()->getWritablePath() + kFileName;
    }
    std::string error;
    int code = openFile(filePath_, kReadWrite, error);
    if (isCorruption(code)) {
        keepCorruptFileAside(filePath_, error);
        code = openFile(filePath_, kReadWrite, error);
    }
    if (code != SQLITE_OK && !isCorruption(code) && onlyReadable(filePath_)) {
        // A file in write-ahead-log form wants an index file beside it, which a folder that cannot
        // be changed cannot take; with nothing to be written, the file is read as it stands.
        code = openFile(asItStands(filePath_), kReadAsItStands, error);
    }
    if (code != SQLITE_OK) {
        openInMemory(filePath_, error);
    } else if (readOnly_) {
        Log::print("UserDefault: %s is read-only; settings changed now last only until the app ends",
                   filePath_.c_str());
    }
    return db_ != nullptr;
}

void UserDefault::closeDatabase() {
    // Statements go before the connection they belong to.
    select_.reset();
    upsert_.reset();
    upsertPending_.reset();
    db_.reset();
    readOnly_ = false;
}

int UserDefault::openFile(const std::string& path, int flags, std::string& error) {
    closeDatabase();
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    db_.reset(raw);
    if (code != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    } else {
        sqlite3_busy_timeout(raw, 5000);
        readOnly_ = sqlite3_db_readonly(raw, "main") == 1;
        // Checked before anything is written, so that a damaged file is set aside as it was found.
        code = integrityCheck(raw, error);
        if (code == SQLITE_OK && !readOnly_) {
            // A commit lands in the write-ahead log without waiting for the disk: it survives the
            // app's crash or kill at once, and the file stays whole if the device loses power (the
            // last settings may be lost then, never the file).
            code = execute(raw, "PRAGMA journal_mode = WAL", error);
            if (code == SQLITE_OK) {
                code = execute(raw, "PRAGMA synchronous = NORMAL", error);
            }
        }
        if (code == SQLITE_OK && !readOnly_) {
            // A file SQLite could only open for reading cannot take the table; without one it fails below.
            code = execute(raw, kSchema, error);
        }
        if (code == SQLITE_OK) {
            code = attachPending(error);
        }
        if (code == SQLITE_OK) {
            code = prepareStatements(error);
        }
    }
    if (code != SQLITE_OK) {
        closeDatabase();
    }
    return code;
}

int UserDefault::attachPending(std::string& error) {
    pending_ = false;
    return execute(db_.get(), kPendingSchema, error);
}

int UserDefault::prepareStatements(std::string& error) {
    int code = SQLITE_OK;
    for (auto [sql, statement] : {std::make_pair(kSelect, &select_), std::make_pair(kUpsert, &upsert_),
                                  std::make_pair(kUpsertPending, &upsertPending_)}) {
        sqlite3_stmt* raw = nullptr;
        // Fails on a read-only file without the table: such a file is no better than none.
        code = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
        statement->reset(raw);
        if (code != SQLITE_OK) {
            error = sqlite3_errmsg(db_.get());
            return code;
        }
    }
    return code;
}

void UserDefault::keepCorruptFileAside(const std::string& path, const std::string& error) {
    // The damaged file is the user's data: move it aside under a unique name, never delete it.
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string aside = path + ".corrupt-" + std::to_string(stamp);
    if (renameIfPresent(path, aside)) {
        // A log left beside the path would be replayed into the fresh file.
        for (const char* companion : kCompanions) {
            renameIfPresent(path + companion, aside + companion);
        }
        Log::print("UserDefault: %s is damaged (%s); kept as %s, starting with empty settings", path.c_str(),
                   error.c_str(), aside.c_str());
    } else {
        Log::print("UserDefault: %s is damaged (%s) and could not be moved aside", path.c_str(), error.c_str());
    }
}

void UserDefault::openInMemory(const std::string& path, const std::string& error) {
    Log::print("UserDefault: cannot use %s (%s); settings last only until the app ends", path.c_str(),
               error.c_str());
    std::string memoryError;
    if (openFile(":memory:", kReadWrite, memoryError) != SQLITE_OK) {
        Log::print("UserDefault: no settings store (%s)", memoryError.c_str());
    }
}

template <typename T, typename Read>
T UserDefault::readValue(const std::string& key, T defaultValue, Read read) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!ensureOpen()) {
        return defaultValue;
    }
    sqlite3_stmt* statement = select_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int code = sqlite3_step(statement);
    T result = defaultValue;
    if (code == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
        result = read(statement, defaultValue);
    } else if (code != SQLITE_DONE && code != SQLITE_ROW) {
        Log::print("UserDefault: reading %s failed (%s)", key.c_str(), sqlite3_errmsg(db_.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

template <typename Bind>
bool UserDefault::step(sqlite3_stmt* statement, const std::string& key, Bind bind) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bind(statement);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

template <typename Bind>
void UserDefault::writeValue(const std::string& key, Bind bind) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!ensureOpen()) {
        return;
    }
    // Older values still pending go first, so the file never sees them after this newer one.
    if (writePending() && step(upsert_.get(), key, bind)) {
        writeFailing_ = false;
        return;
    }
    if (!readOnly_ && !writeFailing_) {
        writeFailing_ = true;
        Log::print("UserDefault: writing %s failed (%s); kept for this run and written again with the next setting",
                   key.c_str(), sqlite3_errmsg(db_.get()));
    }
    if (step(upsertPending_.get(), key, bind)) {
        pending_ = true;
    } else {
        Log::print("UserDefault: %s not kept (%s)", key.c_str(), sqlite3_errmsg(db_.get()));
    }
}

bool UserDefault::writePending() {
    if (readOnly_) {
        return false;
    }
    if (!pending_) {
        return true;
    }
    std::string error;
    if (execute(db_.get(), kMovePending, error) != SQLITE_OK) {
        std::string ignored;
        execute(db_.get(), "ROLLBACK", ignored);
        return false;
    }
    pending_ = false;
    return true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    return readValue(key, defaultValue, [](sqlite3_stmt* s, bool) { return sqlite3_column_int64(s, 0) != 0; });
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    writeValue(key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value ? 1 : 0); });
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    return readValue(key, defaultValue, [](sqlite3_stmt* s, int) { return sqlite3_column_int(s, 0); });
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    writeValue(key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

std::int64_t UserDefault::getInt64ForKey(const std::string& key, std::int64_t defaultValue) {
    return readValue(key, defaultValue, [](sqlite3_stmt* s, std::int64_t fallback) {
        if (sqlite3_column_type(s, 0) == SQLITE_INTEGER) {
            return static_cast<std::int64_t>(sqlite3_column_int64(s, 0));
        }
        const std::string text = columnText(s);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
    });
}

void UserDefault::setInt64ForKey(const std::string& key, std::int64_t value) {
    setStringForKey(key, std::to_string(value));
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    return readValue(key, defaultValue,
                     [](sqlite3_stmt* s, float) { return static_cast<float>(sqlite3_column_double(s, 0)); });
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    setDoubleForKey(key, static_cast<double>(value));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    return readValue(key, defaultValue, [](sqlite3_stmt* s, double) { return sqlite3_column_double(s, 0); });
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    writeValue(key, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); });
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return readValue(key, defaultValue, [](sqlite3_stmt* s, const std::string&) { return columnText(s); });
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    writeValue(key, [&value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void UserDefault::flush() {
    // Each set that could be written has already been committed.
    std::lock_guard<std::mutex> lock(mutex_);
    if (ensureOpen() && writePending()) {
        writeFailing_ = false;
    }
}

} // namespace engine
