/*
 * Keeps one integer of flag bits per player in the store's change_flag table. raise adds bits, of
 * reads them, and loaded looks up which bits a command answers for and takes just those out
 * through clear. The constructor creates the table, which the other statements rely on.
 */
#include "ChangeFlags.h"

#include <map>

#include "LocalStore.h"
#include "SqlStatement.h"

namespace localserver {

namespace {

// The friend list answers three bits; each other load its own.
const std::map<std::string, int>& clearedBy()
{
    // The friend list's mask is 0x4 | 0x8 | 0x100 = 0x10c, wider than kFriends alone.
    static const std::map<std::string, int> loads = {
        {"User/loadUserCoin", ChangeFlags::kCoin},         {"Social/loadFriendRequest", ChangeFlags::kFriendRequest},
        {"Social/loadFriend", 0x4 | 0x8 | 0x100},          {"Social/loadGift", ChangeFlags::kGift},
        {"Social/loadMessage", ChangeFlags::kMessage},     {"Mission/loadMission", ChangeFlags::kMission},
        {"User/loadAfterDesk", ChangeFlags::kAfterDesk},   {"Social/loadInvite", ChangeFlags::kInvite},
    };
    return loads;
}

} // namespace

ChangeFlags::ChangeFlags(LocalStore& store) : store_(store)
{
    store_.run(
        [](sqlite3* db) {
            return sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS change_flag (uid INTEGER PRIMARY KEY, bits INTEGER NOT NULL)",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
        },
        false);
}

void ChangeFlags::raise(int uid, int bits)
{
    store_.run(
        [&](sqlite3* db) {
            // One statement covers both cases: a player without a row gets one, and a stored 0x1
            // raised with 0x10 becomes 0x11.
            SqlStatement raise(db, "INSERT INTO change_flag(uid, bits) VALUES (?1, ?2)"
                                   " ON CONFLICT(uid) DO UPDATE SET bits = bits | ?2");
            raise.bind(1, int64_t(uid)).bind(2, int64_t(bits));
            return raise.step() == SQLITE_DONE;
        },
        false);
}

int ChangeFlags::of(int uid)
{
    // Stays 0 for a player without a row.
    int bits = 0;
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT bits FROM change_flag WHERE uid = ?1");
            query.bind(1, int64_t(uid));
            if (query.step() == SQLITE_ROW) {
                bits = int(query.integer(0));
            }
            return true;
        },
        false);
    return bits;
}

void ChangeFlags::loaded(int uid, const std::string& command)
{
    const auto found = clearedBy().find(command);
    if (found != clearedBy().end()) {
        clear(uid, found->second);
    }
}

void ChangeFlags::clear(int uid, int bits)
{
    store_.run(
        [&](sqlite3* db) {
            // Only the given bits go: 0x15 cleared with 0x10c leaves 0x11. For a player without a
            // row nothing changes, and the step still ends in SQLITE_DONE.
            SqlStatement clear(db, "UPDATE change_flag SET bits = bits & ~?2 WHERE uid = ?1");
            clear.bind(1, int64_t(uid)).bind(2, int64_t(bits));
            return clear.step() == SQLITE_DONE;
        },
        false);
}

} // namespace localserver
