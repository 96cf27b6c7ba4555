/*
 * Keeps the players in one SQLite table and hands them out as Account copies. open checks the file
 * through openFile and, when that finds damage, renames it and tries once more on the same path.
 * The lookups and changes lock mutex_ first and then use find, insert and execute, which take no
 * lock themselves. The mutex is not recursive, so a public call made while another holds it would
 * deadlock. Changes that read before they write, such as settleHand, run between BEGIN IMMEDIATE
 * and COMMIT or ROLLBACK.
 */
#include "LocalStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "SqlStatement.h"

namespace localserver {

namespace {

using Statement = SqlStatement;

// Runs at each open, so every statement has to leave an existing file as it is. AUTOINCREMENT goes
// on from the number in sqlite_sequence, so the seed of 100000 gives the first player of a fresh
// file uid 100001.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS account ("
    " uid INTEGER PRIMARY KEY AUTOINCREMENT,"
    " device_id TEXT NOT NULL DEFAULT '',"
    " facebook_id TEXT NOT NULL DEFAULT '',"
    " name TEXT NOT NULL DEFAULT '',"
    " chips INTEGER NOT NULL,"
    " level INTEGER NOT NULL DEFAULT 1,"
    " exp INTEGER NOT NULL DEFAULT 0,"
    " hands INTEGER NOT NULL DEFAULT 0,"
    " wins INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS account_device ON account(device_id);"
    "CREATE INDEX IF NOT EXISTS account_facebook ON account(facebook_id);"
    // Player ids start where a phone's own tests would not meet them.
    "INSERT INTO sqlite_sequence(name, seq) SELECT 'account', 100000"
    " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'account');";

// readAccount reads these by position, so a column added or moved here must change there too.
const char* const kColumns = "uid, device_id, facebook_id, name, chips, level, exp, hands, wins";

// The row must come from a query over kColumns whose last step gave SQLITE_ROW.
Account readAccount(const Statement& row)
{
    Account account;
    account.uid = int(row.integer(0));
    account.deviceId = row.text(1);
    account.facebookId = row.text(2);
    account.name = row.text(3);
    account.chips = row.integer(4);
    account.level = int(row.integer(5));
    account.exp = int(row.integer(6));
    account.hands = int(row.integer(7));
    account.wins = int(row.integer(8));
    return account;
}

// True when the file holds together; otherwise false, with SQLite's verdict when it gave one.
bool quickCheck(sqlite3* db, std::string& verdict)
{
    Statement check(db, "PRAGMA quick_check");
    const int code = check.step();
    // A sound file gives the single row "ok"; a damaged one gives rows describing the problems, of
    // which the first is kept. When the step itself fails the verdict stays empty, and openFile
    // goes by SQLite's error code instead.
    if (code == SQLITE_ROW && check.text(0) != "ok") {
        verdict = check.text(0);
    }
    return code == SQLITE_ROW && verdict.empty();
}

// A missing source counts as moved, because a journal or log file is often not there.
bool moveIfPresent(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (!std::filesystem::exists(from, error)) {
        return true;
    }
    std::filesystem::rename(from, to, error);
    return !error;
}

} // namespace

std::unique_ptr<LocalStore> LocalStore::open(const std::string& path, std::string& error)
{
    bool damaged = false;
    std::unique_ptr<LocalStore> store = openFile(path, error, damaged);
    // Only damage leads on to the move. After another failure, such as a folder that cannot be
    // written, the file stays where it is and the caller gets the reason.
    if (store || !damaged) {
        return store;
    }
    // The players' data: kept under a name of its own, never deleted.
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string aside = path + ".corrupt-" + std::to_string(stamp);
    if (!moveIfPresent(path, aside)) {
        std::fprintf(stderr, "local store: %s is damaged (%s) and could not be moved aside\n", path.c_str(),
                     error.c_str());
        return nullptr;
    }
    // A log left beside the path would be replayed into the fresh file.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        moveIfPresent(path + companion, aside + companion);
    }
    std::fprintf(stderr, "local store: %s is damaged (%s); kept as %s, starting with a fresh one\n", path.c_str(),
                 error.c_str(), aside.c_str());
    // One retry only, whatever it gives. After a successful one, error still holds the text about
    // the damaged file, so callers must go by the pointer.
    return openFile(path, error, damaged);
}

// A store that fails its setup is destroyed on return, which closes the connection before open
// renames the file.
std::unique_ptr<LocalStore> LocalStore::openFile(const std::string& path, std::string& error, bool& damaged)
{
    sqlite3* db = nullptr;
    // SQLite usually hands out a handle even when opening fails. It carries the error message and
    // still has to be closed; closing a null one does nothing.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<LocalStore> store(new LocalStore(db));
    std::string verdict;
    // The check comes before the schema, so that no tables are created in a file already found
    // damaged. With a write-ahead log, synchronous=FULL syncs the log at each commit, so a
    // committed change survives a power cut.
    if (!store->execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;") || !quickCheck(db, verdict) ||
        !store->execute(kSchema)) {
        const int code = sqlite3_errcode(db);
        // A locked file or a full disk is not damage, and setting it would make open put good data
        // aside. The verdict counts by itself, because a check that finds problems still runs
        // without an SQLite error.
        damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || !verdict.empty();
        error = verdict.empty() ? sqlite3_errmsg(db) : verdict;
        return nullptr;
    }
    return store;
}

LocalStore::LocalStore(sqlite3* db) : db_(db)
{
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
}

LocalStore::~LocalStore()
{
    sqlite3_close(db_);
}

bool LocalStore::execute(const char* sql)
{
    char* message = nullptr;
    // Runs all statements of the string in turn and stops at the first that fails. The message is
    // SQLite's memory and goes back through sqlite3_free.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "local store: %s\n", message != nullptr ? message : "failed");
        sqlite3_free(message);
        return false;
    }
    return true;
}

// column becomes part of the SQL text, so it must be a fixed name from this code; value is bound.
// A uid may come as text, since the column's INTEGER affinity turns "100001" into a number for the
// comparison. The caller holds mutex_.
std::optional<Account> LocalStore::find(const char* column, const std::string& value)
{
    const std::string sql = std::string("SELECT ") + kColumns + " FROM account WHERE " + column +
                            " = ?1 ORDER BY uid LIMIT 1";
    Statement query(db_, sql.c_str());
    query.bind(1, value);
    if (query.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return readAccount(query);
}

std::optional<Account> LocalStore::byUid(int uid)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return find("uid", std::to_string(uid));
}

std::optional<Account> LocalStore::byDevice(const std::string& deviceId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only a guest account belongs to a device; a bound one answers to its Facebook id.
    const std::string sql = std::string("SELECT ") + kColumns +
                            " FROM account WHERE device_id = ?1 AND facebook_id = '' ORDER BY uid LIMIT 1";
    Statement query(db_, sql.c_str());
    query.bind(1, deviceId);
    // An empty id is the column's mark for no device and must not match a row.
    if (deviceId.empty() || query.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return readAccount(query);
}

std::optional<Account> LocalStore::byFacebook(const std::string& facebookId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Guests are stored with an empty Facebook id, so without this test an empty id would find the
    // first guest.
    return facebookId.empty() ? std::nullopt : find("facebook_id", facebookId);
}

// Level and counters take the schema's defaults. The uid is the table's rowid, so the last
// inserted rowid finds the new row, as long as the caller holds mutex_ and no other insert comes
// between.
std::optional<Account> LocalStore::insert(const std::string& deviceId, const std::string& facebookId,
                                          const std::string& name)
{
    Statement add(db_, "INSERT INTO account(device_id, facebook_id, name, chips) VALUES (?1, ?2, ?3, ?4)");
    add.bind(1, deviceId).bind(2, facebookId).bind(3, name).bind(4, kStartingChips);
    if (add.step() != SQLITE_DONE) {
        std::fprintf(stderr, "local store: no new account (%s)\n", sqlite3_errmsg(db_));
        return std::nullopt;
    }
    return find("uid", std::to_string(sqlite3_last_insert_rowid(db_)));
}

std::optional<Account> LocalStore::createGuest(const std::string& deviceId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<Account> made = insert(deviceId, "", "");
    if (!made) {
        return made;
    }
    // The name contains the uid, which exists only after the insert: player 100001 becomes "Guest
    // 100001". The account is then read again so that the caller gets it with its name.
    Statement name(db_, "UPDATE account SET name = ?1 WHERE uid = ?2");
    name.bind(1, "Guest " + std::to_string(made->uid)).bind(2, int64_t(made->uid));
    name.step();
    return find("uid", std::to_string(made->uid));
}

std::optional<Account> LocalStore::createFacebook(const std::string& facebookId, const std::string& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return insert("", facebookId, name);
}

bool LocalStore::bindFacebook(int uid, const std::string& facebookId, const std::string& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The condition on facebook_id lets only a guest be bound. An account already bound, or an
    // unknown uid, changes no row and gives false.
    Statement bind(db_, "UPDATE account SET facebook_id = ?1, name = ?2 WHERE uid = ?3 AND facebook_id = ''");
    bind.bind(1, facebookId).bind(2, name).bind(3, int64_t(uid));
    return bind.step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

bool LocalStore::settleHand(int uid, int64_t chipChange, bool won)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Level and experience are computed here from the row read and written back as absolute
    // values, so the write lock is taken before the read; otherwise another connection could
    // change the row in between.
    if (!execute("BEGIN IMMEDIATE")) {
        return false;
    }
    std::optional<Account> account = find("uid", std::to_string(uid));
    bool ok = account.has_value();
    if (ok) {
        int level = account->level;
        int exp = account->exp + kExpPerHand;
        // Each level uses up its own cost and the rest carries over. At level 1 with 95
        // experience, a hand makes 105; 100 go to the level, leaving level 2 with 5, and the next
        // level costs 200.
        while (exp >= expToNext(level)) {
            exp -= expToNext(level);
            ++level;
        }
        Statement update(db_, "UPDATE account SET chips = chips + ?1, level = ?2, exp = ?3, hands = hands + 1,"
                              " wins = wins + ?4 WHERE uid = ?5");
        update.bind(1, chipChange).bind(2, int64_t(level)).bind(3, int64_t(exp)).bind(4, int64_t(won ? 1 : 0));
        update.bind(5, int64_t(uid));
        ok = update.step() == SQLITE_DONE;
    }
    // A rollback that works still returns false, and so does a commit that fails.
    return execute(ok ? "COMMIT" : "ROLLBACK") && ok;
}

bool LocalStore::addChips(int uid, int64_t chips)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Statement update(db_, "UPDATE account SET chips = chips + ?1 WHERE uid = ?2");
    update.bind(1, chips).bind(2, int64_t(uid));
    // An unknown uid is no SQL error, so only the count of changed rows tells it apart.
    return update.step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

// work gets the raw connection with mutex_ held, so it must not call the store's public methods,
// which would lock again. In a write it must not begin a transaction of its own either, as SQLite
// does not nest BEGIN.
bool LocalStore::run(const std::function<bool(sqlite3* db)>& work, bool write)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!write) {
        return work(db_);
    }
    if (!execute("BEGIN IMMEDIATE")) {
        return false;
    }
    const bool ok = work(db_);
    return execute(ok ? "COMMIT" : "ROLLBACK") && ok;
}

} // namespace localserver
