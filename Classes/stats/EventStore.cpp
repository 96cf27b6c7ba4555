/*
 * Keeps two ordered lists of texts as rows of one SQLite table, told apart by the list column and
 * ordered by id. The constructor opens the file, moves a damaged one aside and retries, falls back
 * to a database in memory, and then takes over lists from the settings. After that, reads run a
 * single select, while writes go through change(), which wraps the work in one transaction. The
 * public list calls hold the recursive mutex while they use db_, and test it first, because it
 * stays null when no database could be opened. Failures are logged and not thrown, so callers see
 * an empty list or an unchanged one.
 */
#include "stats/EventStore.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <system_error>
#include <utility>
#include <variant>

// Splits the old settings values into elements; acceptable() refuses any new text that contains
// it.
const std::string EventStore::DELIMITER = ":::";

namespace {

// Each statement can run again on an existing file, as open() runs them all at every start.
// AUTOINCREMENT never hands out a used id again, so id order stays the order of insertion even
// after the newest rows are deleted. The first index serves the ordered reads, the second the
// removals by value.
const char* const kSchema[] = {
    ("CREATE TABLE IF NOT EXISTS event_lists (id INTEGER PRIMARY KEY AUTOINCREMENT, list TEXT NOT NULL, "
     "value TEXT NOT NULL)"),
    "CREATE INDEX IF NOT EXISTS event_lists_order ON event_lists (list, id)",
    "CREATE INDEX IF NOT EXISTS event_lists_value ON event_lists (list, value)",
    "CREATE TABLE IF NOT EXISTS taken_over (done INTEGER)",
};
const char* const kSelectList = "SELECT value FROM event_lists WHERE list = ?1 ORDER BY id";
const char* const kSelectFirst = "SELECT value FROM event_lists WHERE list = ?1 ORDER BY id LIMIT 1";
const char* const kInsert = "INSERT INTO event_lists (list, value) VALUES (?1, ?2)";
// Removes every row of the list with this text, so duplicates go together.
const char* const kDeleteValue = "DELETE FROM event_lists WHERE list = ?1 AND value = ?2";
// The inner select picks the oldest row first and the value is compared afterwards, so an equal
// text further down the list is never touched.
const char* const kDeleteFirstIfEqual =
    "DELETE FROM event_lists WHERE id = (SELECT id FROM event_lists WHERE list = ?1 ORDER BY id LIMIT 1) "
    "AND value = ?2";
const char* const kDeleteAll = "DELETE FROM event_lists";
const char* const kCount = "SELECT COUNT(*) FROM event_lists WHERE list = ?1";
// The limit sits in a subselect because a plain DELETE accepts LIMIT only in specially built
// SQLite libraries.
const char* const kDeleteOldest =
    "DELETE FROM event_lists WHERE id IN (SELECT id FROM event_lists WHERE list = ?1 ORDER BY id LIMIT ?2)";
// A row in taken_over means that the old lists are already in event_lists although their settings
// values may still be there.
const char* const kSelectTakenOver = "SELECT done FROM taken_over";
const char* const kMarkTakenOver = "INSERT INTO taken_over (done) VALUES (1)";
const char* const kClearTakenOver = "DELETE FROM taken_over";

bool isCorruption(int code)
{
    // Extended result codes keep the primary code in the low byte: 267 & 0xff gives 11, which is
    // SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// An absent file counts as success, since the side files of a database need not exist. The
// error_code overloads report failure through the result instead of throwing.
bool renameIfPresent(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (!std::filesystem::exists(from, error)) {
        return true;
    }
    std::filesystem::rename(from, to, error);
    return !error;
}

} // namespace

// One connection of the store's own; every call is made under the store's mutex.
class EventStore::Database {
public:
    using Value = std::variant<std::string, sqlite3_int64>;

    explicit Database(sqlite3* db) : db_(db) {}
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Hands a connection to out only when every step succeeded. On failure out keeps what it had,
    // and the local owner closes the connection on return, so the file is no longer held open when
    // it is renamed.
    static int open(const std::string& path, std::unique_ptr<Database>& out, std::string& error)
    {
        sqlite3* raw = nullptr;
        // NOMUTEX turns off SQLite's own locking of the connection, which makes the store's mutex
        // a requirement for every call.
        int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
        // Owned before the result is checked, because a failed open usually still yields a handle
        // that must be closed. It is null only when SQLite could not allocate one, hence the two
        // sources of the error text.
        auto db = std::make_unique<Database>(raw);
        if (code != SQLITE_OK) {
            error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
            return code;
        }
        // Waits up to 5000 ms for a lock held by another connection before a call fails as busy.
        sqlite3_busy_timeout(raw, 5000);
        // Checked before anything is written, so that a damaged file is set aside as it was found.
        code = db->integrityCheck();
        // With a write-ahead log a commit survives the app's crash or kill without a sync of its
        // own; the file stays whole even when the device loses power.
        code = code == SQLITE_OK ? db->exec("PRAGMA journal_mode = WAL") : code;
        code = code == SQLITE_OK ? db->exec("PRAGMA synchronous = NORMAL") : code;
        for (const char* sql : kSchema) {
            if (code == SQLITE_OK) {
                code = db->exec(sql);
            }
        }
        if (code != SQLITE_OK) {
            // Copied into the string now, as SQLite's text dies with the connection when db goes
            // out of scope.
            error = sqlite3_errmsg(raw);
            return code;
        }
        out = std::move(db);
        return SQLITE_OK;
    }

    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    // SQLite's own check, the indexes against their table too (a damaged index passes the quick
    // check and then fails every look-up through it); damage reads as SQLITE_CORRUPT.
    int integrityCheck()
    {
        std::vector<std::string> verdict;
        const int code = run("PRAGMA integrity_check", {}, &verdict);
        // An intact database answers with the single row "ok"; other rows describe damage although
        // the statement itself succeeded.
        return code != SQLITE_OK ? code : !verdict.empty() && verdict.front() == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }

    // Runs one statement; the first column of its rows goes to rows when given.
    int run(const char* sql, std::initializer_list<Value> values, std::vector<std::string>* rows = nullptr)
    {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        int index = 1;
        for (const Value& value : values) {
            if (code != SQLITE_OK) {
                break;
            }
            if (const auto* text = std::get_if<std::string>(&value)) {
                // The length is passed explicitly and SQLITE_TRANSIENT makes SQLite take its own
                // copy, so the statement does not depend on the lifetime of the value.
                code = sqlite3_bind_text(statement, index++, text->data(), static_cast<int>(text->size()),
                                         SQLITE_TRANSIENT);
            } else {
                code = sqlite3_bind_int64(statement, index++, std::get<sqlite3_int64>(value));
            }
        }
        // SQLITE_OK only lets the first step run, after preparing and binding went well. Each
        // further turn follows a row, and SQLITE_DONE or an error ends the loop.
        while (code == SQLITE_OK || code == SQLITE_ROW) {
            code = sqlite3_step(statement);
            if (code == SQLITE_ROW && rows != nullptr) {
                // The text is fetched before its byte count, so that the count belongs to the
                // converted text. Integers arrive as digits, which is how COUNT(*) reaches a
                // vector of strings; NULL becomes an empty string.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                rows->emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0)))
                                        : std::string());
            }
        }
        // Also reached after a failed prepare, where the statement is null and finalizing does
        // nothing.
        sqlite3_finalize(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    // Runs the work in one transaction: all of it reaches the file, or none of it.
    template <typename Work>
    int inTransaction(Work work)
    {
        // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and
        // not halfway through the work.
        int code = exec("BEGIN IMMEDIATE");
        if (code == SQLITE_OK) {
            code = work();
            code = code == SQLITE_OK ? exec("COMMIT") : code;
            if (code != SQLITE_OK) {
                // Needed after a failed COMMIT too, as the transaction may still be open and would
                // make the next BEGIN fail. The first error code is the one returned.
                exec("ROLLBACK");
            }
        }
        return code;
    }

    // Rows touched by the latest insert, update or delete, so it has to be read before another one
    // runs.
    int changes() const { return sqlite3_changes(db_); }
    const char* message() const { return sqlite3_errmsg(db_); }

private:
    sqlite3* db_;
};

EventStore::EventStore(std::string folder)
{
    const bool ownFolder = folder.empty();
    if (ownFolder) {
        folder = engine::FileUtils::getInstance()->getWritablePath();
    }
    // No separator is added, so a given folder must end with one: "data/" leads to
    // "data/stats_events.sqlite".
    filePath_ = folder + FILE_NAME;
    open();
    if (ownFolder) {
        takeOverOldLists(*engine::UserDefault::getInstance());
    } else {
        engine::UserDefault settings(folder + engine::UserDefault::kFileName);
        takeOverOldLists(settings);
    }
}

// Defined here, where Database is a complete type, because unique_ptr needs that to delete it.
EventStore::~EventStore() = default;

void EventStore::open()
{
    std::string error;
    int code = Database::open(filePath_, db_, error);
    if (isCorruption(code)) {
        keepDamagedFileAside(error);
        // With the damaged file out of the way this creates a new one. If the move failed, the
        // same damage is found again and the store goes on in memory.
        code = Database::open(filePath_, db_, error);
    }
    if (code != SQLITE_OK) {
        engine::Log::print("EventStore: cannot use %s (%s); events last only until the app ends", filePath_.c_str(),
                           error.c_str());
        std::string memoryError;
        if (Database::open(":memory:", db_, memoryError) != SQLITE_OK) {
            engine::Log::print("EventStore: no event store (%s)", memoryError.c_str());
        }
    }
}

void EventStore::keepDamagedFileAside(const std::string& error)
{
    // The damaged file may still hold what someone wants to read: move it aside, never delete it.
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string aside = filePath_ + ".corrupt-" + std::to_string(stamp);
    if (renameIfPresent(filePath_, aside)) {
        // The write-ahead log and its shared-memory file belong to the moved database. They take
        // its new name, so they stay usable with it and do not lie beside the new file.
        renameIfPresent(filePath_ + "-wal", aside + "-wal");
        renameIfPresent(filePath_ + "-shm", aside + "-shm");
        engine::Log::print("EventStore: %s is damaged (%s); kept as %s, starting with empty lists", filePath_.c_str(),
                           error.c_str(), aside.c_str());
    } else {
        engine::Log::print("EventStore: %s is damaged (%s) and could not be moved aside", filePath_.c_str(),
                           error.c_str());
    }
}

void EventStore::takeOverOldLists(engine::UserDefault& settings)
{
    const std::string cached = settings.getStringForKey(CACHED_LIST_KEY);
    const std::string sendable = settings.getStringForKey(SENDABLE_LIST_KEY);
    if (!db_ || (cached.empty() && sendable.empty())) {
        return;
    }
    // Marked as done in the same transaction, so a kill before the old values are cleared does
    // not take them over twice.
    const int code = db_->inTransaction([&] {
        std::vector<std::string> done;
        int result = db_->run(kSelectTakenOver, {}, &done);
        // A marker means an earlier start committed the rows but did not finish clearing up.
        // Returning SQLITE_OK here skips the inserts and lets the code below clear the old values.
        if (result != SQLITE_OK || !done.empty()) {
            return result;
        }
        const std::pair<const char*, const std::string*> lists[] = {{CACHED_LIST_KEY, &cached},
                                                                     {SENDABLE_LIST_KEY, &sendable}};
        for (const auto& [list, text] : lists) {
            for (const std::string& element : split(*text, DELIMITER)) {
                if (!element.empty() && result == SQLITE_OK) {
                    result = db_->run(kInsert, {std::string(list), element});
                }
            }
        }
        // The old list had no guarantee of fitting the cap, so it is trimmed before the
        // transaction commits.
        result = result == SQLITE_OK ? dropOldestBeyondCap() : result;
        return result == SQLITE_OK ? db_->run(kMarkTakenOver, {}) : result;
    });
    if (code != SQLITE_OK) {
        engine::Log::print("EventStore: taking over the stored lists failed (%s); trying again at the next start",
                           db_->message());
        return;
    }
    // Only after the commit, so the texts are at no moment missing from both places. The marker
    // goes last, since it guards against a second takeover for as long as the old values exist.
    settings.setStringForKey(CACHED_LIST_KEY, "");
    settings.setStringForKey(SENDABLE_LIST_KEY, "");
    db_->run(kClearTakenOver, {});
}

// Returns a copy of the whole list, oldest first. An empty result can mean no rows, a failed read
// or no database.
std::vector<std::string> EventStore::read(const char* list)
{
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    std::vector<std::string> rows;
    if (db_ && db_->run(kSelectList, {std::string(list)}, &rows) != SQLITE_OK) {
        engine::Log::print("EventStore: reading %s failed (%s)", list, db_->message());
        rows.clear();
    }
    return rows;
}

// The work may use db_ without a test, because it runs only when db_ is set. The what text serves
// the log message alone.
void EventStore::change(const char* what, const std::function<int()>& work)
{
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (db_ && db_->inTransaction(work) != SQLITE_OK) {
        engine::Log::print("EventStore: %s failed (%s)", what, db_->message());
    }
}

// Empty texts are refused without a log line. getFirstEventToSend() returns an empty string for
// "none", so a stored empty envelope would look like an empty list.
bool EventStore::acceptable(const std::string& text)
{
    if (text.find(DELIMITER) != std::string::npos) {
        engine::Log::print("EventStore: refused a text holding the list delimiter");
        return false;
    }
    return !text.empty();
}

std::vector<std::string> EventStore::getEventsCached()
{
    return read(CACHED_LIST_KEY);
}

std::vector<std::string> EventStore::getEventsToSend()
{
    return read(SENDABLE_LIST_KEY);
}

void EventStore::addEventCached(const std::string& event)
{
    if (acceptable(event)) {
        change("caching an event", [&] { return db_->run(kInsert, {std::string(CACHED_LIST_KEY), event}); });
    }
}

void EventStore::addEventToSend(const std::string& envelope)
{
    if (acceptable(envelope)) {
        change("storing an envelope", [&] {
            const int code = db_->run(kInsert, {std::string(SENDABLE_LIST_KEY), envelope});
            // Adding and trimming share the transaction, so a failed trim also undoes the insert.
            // The new envelope has the highest id and is therefore the last one to be dropped.
            return code == SQLITE_OK ? dropOldestBeyondCap() : code;
        });
    }
}

// Must run inside a transaction that the caller has opened. With 1003 stored envelopes and a cap
// of 1000, excess is 3 and the three lowest ids go. A failed count leaves stored at 0, which skips
// the delete and passes the error code on.
int EventStore::dropOldestBeyondCap()
{
    std::vector<std::string> count;
    int code = db_->run(kCount, {std::string(SENDABLE_LIST_KEY)}, &count);
    const long long stored = code == SQLITE_OK && !count.empty() ? std::stoll(count.front()) : 0;
    if (stored > static_cast<long long>(MAX_EVENTS_TO_SEND)) {
        const long long excess = stored - static_cast<long long>(MAX_EVENTS_TO_SEND);
        code = db_->run(kDeleteOldest, {std::string(SENDABLE_LIST_KEY), static_cast<sqlite3_int64>(excess)});
        engine::Log::print("EventStore: send list full, dropped the %lld oldest envelopes", excess);
    }
    return code;
}

void EventStore::removeEventCached(const std::string& event)
{
    if (!event.empty()) {
        change("removing an event", [&] { return db_->run(kDeleteValue, {std::string(CACHED_LIST_KEY), event}); });
    }
}

void EventStore::removeEventToSend(const std::string& envelope)
{
    if (!envelope.empty()) {
        change("removing an envelope",
               [&] { return db_->run(kDeleteValue, {std::string(SENDABLE_LIST_KEY), envelope}); });
    }
}

void EventStore::removeEventsCached(const std::vector<std::string>& events)
{
    if (events.empty()) {
        return;
    }
    // One transaction for the batch: an error at any event restores those already deleted.
    change("removing a batch", [&] {
        for (const std::string& event : events) {
            const int code = db_->run(kDeleteValue, {std::string(CACHED_LIST_KEY), event});
            if (code != SQLITE_OK) {
                return code;
            }
        }
        return SQLITE_OK;
    });
}

void EventStore::clear()
{
    change("clearing", [&] { return db_->run(kDeleteAll, {}); });
}

bool EventStore::isEventsToSendEmpty()
{
    // Rests on the rule that no empty text is stored. It is also true when the read fails or there
    // is no database.
    return getFirstEventToSend().empty();
}

std::string EventStore::getFirstEventToSend()
{
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    std::vector<std::string> rows;
    if (db_ && db_->run(kSelectFirst, {std::string(SENDABLE_LIST_KEY)}, &rows) != SQLITE_OK) {
        engine::Log::print("EventStore: reading %s failed (%s)", SENDABLE_LIST_KEY, db_->message());
        rows.clear();
    }
    return rows.empty() ? std::string() : rows.front();
}

// The caller passes back the envelope it got from getFirstEventToSend(). If the cap or clear()
// removed that one meanwhile, the text no longer matches the oldest row, nothing is deleted and
// the result is false.
bool EventStore::removeFirstEventToSend(const std::string& envelope)
{
    // Locked again inside change(), which the recursive mutex allows on the same thread.
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    bool removed = false;
    change("removing the sent envelope", [&] {
        const int code = db_->run(kDeleteFirstIfEqual, {std::string(SENDABLE_LIST_KEY), envelope});
        removed = code == SQLITE_OK && db_->changes() > 0;
        return code;
    });
    return removed;
}

// "a:::b" gives "a" and "b". A leading or doubled delimiter yields an empty piece, a trailing one
// yields nothing, and an empty text gives an empty vector.
std::vector<std::string> EventStore::split(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    // An empty delimiter would be found at every position without moving start, so it is ruled out
    // and the whole text comes back as one piece.
    for (std::size_t found = text.find(delimiter); !delimiter.empty() && found != std::string::npos;
         found = text.find(delimiter, start)) {
        result.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    if (start < text.size()) {
        result.push_back(text.substr(start));
    }
    return result;
}

std::string EventStore::join(const std::vector<std::string>& list, const std::string& separator)
{
    std::string result;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The separator goes before each element but the first: "a" and "b" with ":::" give
        // "a:::b".
        result += (i == 0 ? "" : separator) + list[i];
    }
    return result;
}

// Lets a caller hold several calls together as one step. The same thread must call unlock() once
// for each lock().
void EventStore::lock()
{
    mutex_.lock();
}

void EventStore::unlock()
{
    mutex_.unlock();
}
