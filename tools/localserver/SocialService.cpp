/*
 * Keeps friendships, requests, gifts and messages in the store, and room invitations in memory. An
 * action that concerns another player usually writes its row and then raises a change flag for
 * that player, and the matching load command returns what is waiting. A friendship is two rows,
 * one in each direction, written and deleted together; sending gifts and messages depends on it.
 * Lists that need names first collect their rows from the store and then look up the profiles
 * through who or PlayerService. invites_ is guarded by mutex_ and is lost when the service ends.
 */
#include "SocialService.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "ChangeFlags.h"
#include "CommandTable.h"
#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "PlayerService.h"
#include "SqlStatement.h"
#include "WebArgs.h"

namespace localserver {

namespace {

using Json = SocialService::Json;

// The key of friend_request allows one pending request per direction between two players. Rising
// ids give gifts and messages their order, and the two indexes serve the queries for what a
// receiver still has waiting.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS friend (uid INTEGER NOT NULL, fid INTEGER NOT NULL, since INTEGER NOT NULL,"
    " PRIMARY KEY (uid, fid));"
    "CREATE TABLE IF NOT EXISTS friend_request (from_uid INTEGER NOT NULL, to_uid INTEGER NOT NULL,"
    " sent INTEGER NOT NULL, PRIMARY KEY (from_uid, to_uid));"
    "CREATE TABLE IF NOT EXISTS gift (id INTEGER PRIMARY KEY AUTOINCREMENT, from_uid INTEGER NOT NULL,"
    " to_uid INTEGER NOT NULL, chips INTEGER NOT NULL, sent INTEGER NOT NULL, opened INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS gift_to ON gift(to_uid, opened);"
    "CREATE TABLE IF NOT EXISTS message (id INTEGER PRIMARY KEY AUTOINCREMENT, from_uid INTEGER NOT NULL,"
    " to_uid INTEGER NOT NULL, text TEXT NOT NULL, sent INTEGER NOT NULL, delivered INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS message_to ON message(to_uid, delivered);";

// True when the statement finished and touched a row. A statement that matches nothing also ends
// in SQLITE_DONE, hence the count, which must be read before another write on the connection
// replaces it.
bool changed(sqlite3* db, SqlStatement& statement)
{
    return statement.step() == SQLITE_DONE && sqlite3_changes(db) > 0;
}

} // namespace

SocialService::SocialService(LocalStore& store, ChangeFlags& flags, PlayerService& players, LocalGameServer& games,
                             SessionOf sessionOf)
    : store_(store), flags_(flags), players_(players), games_(games), sessionOf_(std::move(sessionOf))
{
    // Creates the tables before a command can use them; existing ones keep their rows.
    store_.run([](sqlite3* db) { return sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK; }, false);
}

void SocialService::addTo(CommandTable& table)
{
    table.add("Social/addFriend", [this](int uid, const Json& args) { return addFriend(uid, args); });
    table.add("Social/agreeFriend", [this](int uid, const Json& args) { return answerRequest(uid, args, true); });
    table.add("Social/refuseFriend", [this](int uid, const Json& args) { return answerRequest(uid, args, false); });
    table.add("Social/loadFriend", [this](int uid, const Json&) { return loadFriends(uid); });
    table.add("Social/loadFriendRequest", [this](int uid, const Json&) { return loadRequests(uid); });
    table.add("Social/deleteFriend", [this](int uid, const Json& args) { return deleteFriends(uid, args); });
    table.add("Social/sendGift", [this](int uid, const Json& args) { return sendGift(uid, args); });
    table.add("Social/loadGift", [this](int uid, const Json&) { return loadGifts(uid); });
    table.add("Social/receiveGift", [this](int uid, const Json& args) { return receiveGift(uid, args); });
    table.add("Social/sendMessage", [this](int uid, const Json& args) { return sendMessage(uid, args); });
    table.add("Social/loadMessage", [this](int uid, const Json&) { return loadMessages(uid); });
    table.add("Social/loadFriendDesk", [this](int uid, const Json&) { return loadFriendDesks(uid); });
    table.add("Social/loadInvite", [this](int uid, const Json&) { return loadInvites(uid); });
}

// The short form of a profile that other rows are built from. It is an empty object for an unknown
// player, which callers test before using the name or icon.
Json SocialService::who(int uid)
{
    const Json info = players_.userInfo(uid);
    if (info.empty()) {
        return Json::object();
    }
    return {{"userid", uid}, {"name", info["name"]}, {"icon", info["icon"]}, {"facebookid", info["facebookid"]}};
}

// Looking up one direction is enough, because answerRequest adds both and deleteFriends removes
// both.
bool SocialService::areFriends(int a, int b)
{
    bool found = false;
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT 1 FROM friend WHERE uid = ?1 AND fid = ?2");
            query.bind(1, int64_t(a)).bind(2, int64_t(b));
            found = query.step() == SQLITE_ROW;
            return true;
        },
        false);
    return found;
}

std::vector<int> SocialService::friendsOf(int uid)
{
    std::vector<int> friends;
    store_.run(
        [&](sqlite3* db) {
            // The fid settles the order of friendships made in the same second, so the list does
            // not shift between loads.
            SqlStatement query(db, "SELECT fid FROM friend WHERE uid = ?1 ORDER BY since, fid");
            query.bind(1, int64_t(uid));
            while (query.step() == SQLITE_ROW) {
                friends.push_back(int(query.integer(0)));
            }
            return true;
        },
        false);
    return friends;
}

Json SocialService::addFriend(int uid, const Json& args)
{
    const int64_t to = WebArgs::number(args, "touid");
    // The range is tested before the number is narrowed to int: 4294967297 would otherwise turn
    // into player 1.
    if (to <= 0 || to > INT32_MAX || to == uid || !store_.byUid(int(to))) {
        return WebArgs::failure(kNotAPlayer);
    }
    if (areFriends(uid, int(to))) {
        return WebArgs::failure(kAlreadyFriends);
    }
    store_.run(
        [&](sqlite3* db) {
            // Asking again only renews the time of the pending request, so the receiver sees one
            // row per sender.
            SqlStatement add(db, "INSERT INTO friend_request(from_uid, to_uid, sent) VALUES (?1, ?2, ?3)"
                                 " ON CONFLICT(from_uid, to_uid) DO UPDATE SET sent = ?3");
            add.bind(1, int64_t(uid)).bind(2, to).bind(3, WebArgs::nowSeconds());
            return add.step() == SQLITE_DONE;
        },
        true);
    flags_.raise(int(to), ChangeFlags::kFriendRequest);
    return WebArgs::ok();
}

// Agreeing and refusing both use up the request; agreeing also makes the two players friends in
// the same run.
Json SocialService::answerRequest(int uid, const Json& args, bool agree)
{
    const int64_t from = WebArgs::number(args, "fromuid");
    const bool answered = store_.run(
        [&](sqlite3* db) {
            SqlStatement take(db, "DELETE FROM friend_request WHERE from_uid = ?1 AND to_uid = ?2");
            take.bind(1, from).bind(2, int64_t(uid));
            // Deleting the row is also the proof that the request existed. Without one the run
            // fails with kNoRequest, so nobody can become a friend of a player who never asked.
            if (!changed(db, take)) {
                return false;
            }
            if (!agree) {
                return true;
            }
            // A request the other way is answered with this one.
            SqlStatement mirror(db, "DELETE FROM friend_request WHERE from_uid = ?2 AND to_uid = ?1");
            mirror.bind(1, from).bind(2, int64_t(uid));
            // The result is not tested, because usually there is no request in the other
            // direction.
            mirror.step();
            // Player 7 agreeing to player 9 stores (7, 9) and (9, 7), so each finds the other by
            // its own uid.
            for (const auto& pair : {std::make_pair(int64_t(uid), from), std::make_pair(from, int64_t(uid))}) {
                // A row that already exists is kept with its original time instead of failing the
                // run.
                SqlStatement add(db, "INSERT OR IGNORE INTO friend(uid, fid, since) VALUES (?1, ?2, ?3)");
                add.bind(1, pair.first).bind(2, pair.second).bind(3, WebArgs::nowSeconds());
                if (add.step() != SQLITE_DONE) {
                    return false;
                }
            }
            return true;
        },
        true);
    if (!answered) {
        return WebArgs::failure(kNoRequest);
    }
    // Only agreement is signalled to the sender; a refusal raises no flag.
    if (agree) {
        flags_.raise(int(from), ChangeFlags::kFriends);
    }
    return WebArgs::ok();
}

Json SocialService::loadFriends(int uid)
{
    Json friends = Json::array();
    const int64_t today = WebArgs::today();
    for (const int fid : friendsOf(uid)) {
        Json row = players_.userInfo(fid);
        // A friend whose profile cannot be found is left out of the list, while the friendship row
        // stays.
        if (row.empty()) {
            continue;
        }
        bool giftSent = false;
        store_.run(
            [&](sqlite3* db) {
                // The integer division turns the time into a day number: 1728000000 / 86400 is
                // 20000. sendGift makes the same test, so the flag shown agrees with what it will
                // accept.
                SqlStatement query(db, "SELECT 1 FROM gift WHERE from_uid = ?1 AND to_uid = ?2 AND sent / 86400 = ?3");
                query.bind(1, int64_t(uid)).bind(2, int64_t(fid)).bind(3, today);
                giftSent = query.step() == SQLITE_ROW;
                return true;
            },
            false);
        // 1 means that a gift can still be sent to this friend today.
        row["giftflag"] = giftSent ? 0 : 1;
        // Online means that sessionOf_ returns a session for the friend.
        row["online"] = sessionOf_(fid).empty() ? 0 : 1;
        row["isnew"] = 0;
        friends.push_back(std::move(row));
    }
    return friends;
}

Json SocialService::loadRequests(int uid)
{
    // Holds sender and time until the query is done, so the profile lookups happen outside the
    // store run.
    std::vector<std::pair<int, int64_t>> requests;
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT from_uid, sent FROM friend_request WHERE to_uid = ?1 ORDER BY sent");
            query.bind(1, int64_t(uid));
            while (query.step() == SQLITE_ROW) {
                requests.emplace_back(int(query.integer(0)), query.integer(1));
            }
            return true;
        },
        false);
    Json rows = Json::array();
    for (const auto& [from, sent] : requests) {
        Json row = who(from);
        if (!row.empty()) {
            row["requesttime"] = sent;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

Json SocialService::deleteFriends(int uid, const Json& args)
{
    // Each id is deleted in its own run, so one that fails does not undo the others.
    for (const int fid : WebArgs::ids(args, "userids")) {
        const bool removed = store_.run(
            [&](sqlite3* db) {
                // Removes both directions, so neither player keeps the other in the list.
                SqlStatement remove(db, "DELETE FROM friend WHERE (uid = ?1 AND fid = ?2) OR (uid = ?2 AND fid = ?1)");
                remove.bind(1, int64_t(uid)).bind(2, int64_t(fid));
                return changed(db, remove);
            },
            true);
        // An id that was no friend changes no row; it raises no flag and does not make the request
        // fail.
        if (removed) {
            flags_.raise(fid, 0x8);
        }
    }
    return WebArgs::ok();
}

Json SocialService::sendGift(int uid, const Json& args)
{
    const int64_t to = WebArgs::number(args, "touid");
    if (to <= 0 || to > INT32_MAX || !areFriends(uid, int(to))) {
        return WebArgs::failure(kNotFriends);
    }
    // Carries the reason out of the lambda, which can itself return only true or false.
    int refused = 0;
    store_.run(
        [&](sqlite3* db) {
            // Opened gifts count too, so a friend who opens one at once cannot be sent another on
            // the same day.
            SqlStatement already(db, "SELECT 1 FROM gift WHERE from_uid = ?1 AND to_uid = ?2 AND sent / 86400 = ?3");
            already.bind(1, int64_t(uid)).bind(2, to).bind(3, WebArgs::today());
            if (already.step() == SQLITE_ROW) {
                refused = kGiftSentToday;
                return false;
            }
            // The balance is tested in the same statement that takes the chips, so it cannot fall
            // below zero. No changed row means too few chips, and no gift is stored.
            SqlStatement pay(db, "UPDATE account SET chips = chips - ?1 WHERE uid = ?2 AND chips >= ?1");
            pay.bind(1, kGiftChips).bind(2, int64_t(uid));
            if (!changed(db, pay)) {
                refused = kNotEnoughChips;
                return false;
            }
            // The amount is stored with the gift, and receiveGift pays that stored amount rather
            // than the constant.
            SqlStatement add(db, "INSERT INTO gift(from_uid, to_uid, chips, sent) VALUES (?1, ?2, ?3, ?4)");
            add.bind(1, int64_t(uid)).bind(2, to).bind(3, kGiftChips).bind(4, WebArgs::nowSeconds());
            return add.step() == SQLITE_DONE;
        },
        true);
    if (refused != 0) {
        return WebArgs::failure(refused);
    }
    flags_.raise(int(to), ChangeFlags::kGift);
    // The sender's total is not in the reply: its flag has the client reload it.
    flags_.raise(uid, ChangeFlags::kCoin);
    return WebArgs::ok();
}

// Listing does not open anything: a gift appears in every load until receiveGift takes it.
Json SocialService::loadGifts(int uid)
{
    struct Gift {
        int from;
        int64_t chips;
        int64_t sent;
    };
    std::vector<Gift> gifts;
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT from_uid, chips, sent FROM gift WHERE to_uid = ?1 AND opened = 0 ORDER BY id");
            query.bind(1, int64_t(uid));
            while (query.step() == SQLITE_ROW) {
                gifts.push_back({int(query.integer(0)), query.integer(1), query.integer(2)});
            }
            return true;
        },
        false);
    Json rows = Json::array();
    // The profiles are looked up once the query has finished; a gift whose sender has none is not
    // listed but stays unopened.
    for (const Gift& gift : gifts) {
        Json row = who(gift.from);
        if (row.empty()) {
            continue;
        }
        rows.push_back({{"type", 1},
                        {"fromuid", gift.from},
                        {"giftcoin", gift.chips},
                        {"name", row["name"]},
                        {"sendtime", gift.sent},
                        {"icon", row["icon"]},
                        {"facebookid", row["facebookid"]}});
    }
    return rows;
}

// The oldest gift of the sender not yet opened.
Json SocialService::receiveGift(int uid, const Json& args)
{
    const int64_t from = WebArgs::number(args, "fromuid");
    int64_t total = 0;
    const bool opened = store_.run(
        [&](sqlite3* db) {
            // Finding the gift and marking it are one statement, so a gift is not paid twice. Each
            // call opens one: two gifts waiting from the same sender take two calls.
            SqlStatement take(db, "UPDATE gift SET opened = 1 WHERE id = (SELECT id FROM gift WHERE from_uid = ?1 AND"
                                  " to_uid = ?2 AND opened = 0 ORDER BY id LIMIT 1) RETURNING chips");
            take.bind(1, from).bind(2, int64_t(uid));
            if (take.step() != SQLITE_ROW) {
                return false;
            }
            // The amount must be read before the next step, which moves the statement past its
            // only row.
            const int64_t chips = take.integer(0);
            take.step();
            SqlStatement credit(db, "UPDATE account SET chips = chips + ?1 WHERE uid = ?2 RETURNING chips");
            credit.bind(1, chips).bind(2, int64_t(uid));
            if (credit.step() != SQLITE_ROW) {
                return false;
            }
            total = credit.integer(0);
            credit.step();
            return true;
        },
        true);
    // No gift waiting and a failed credit give the client the same kNoGift.
    return opened ? Json{{"errorcode", 0}, {"allcoin", total}} : WebArgs::failure(kNoGift);
}

Json SocialService::sendMessage(int uid, const Json& args)
{
    const int64_t to = WebArgs::number(args, "touid");
    const std::string text = WebArgs::text(args, "message");
    // The limit is in bytes, so text with characters of several bytes reaches it with fewer
    // characters.
    if (text.empty() || text.size() > kMessageMaxBytes) {
        return WebArgs::failure(kBadMessage);
    }
    if (to <= 0 || to > INT32_MAX || !areFriends(uid, int(to))) {
        return WebArgs::failure(kNotFriends);
    }
    const bool stored = store_.run(
        [&](sqlite3* db) {
            SqlStatement add(db, "INSERT INTO message(from_uid, to_uid, text, sent) VALUES (?1, ?2, ?3, ?4)");
            add.bind(1, int64_t(uid)).bind(2, to).bind(3, text).bind(4, WebArgs::nowSeconds());
            return add.step() == SQLITE_DONE;
        },
        true);
    // A message that could not be stored is reported to the sender, and the receiver is not
    // flagged for it.
    if (!stored) {
        return WebArgs::failure(kBadMessage);
    }
    flags_.raise(int(to), ChangeFlags::kMessage);
    return WebArgs::ok();
}

// Lines not yet given to the player, oldest first; the client keeps its conversations itself.
Json SocialService::loadMessages(int uid)
{
    Json rows = Json::array();
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT from_uid, sent, text FROM message WHERE to_uid = ?1 AND delivered = 0 ORDER BY id");
            query.bind(1, int64_t(uid));
            while (query.step() == SQLITE_ROW) {
                rows.push_back({{"type", 0}, {"fromuid", query.integer(0)}, {"sendtime", query.integer(1)},
                                {"message", query.text(2)}});
            }
            // Reading and marking share one run, so the mark covers the lines just listed and a
            // message stored later waits for the next load. Rows delivered earlier are merely set
            // to 1 again.
            SqlStatement mark(db, "UPDATE message SET delivered = 1 WHERE to_uid = ?1");
            mark.bind(1, int64_t(uid));
            return mark.step() == SQLITE_DONE;
        },
        true);
    return rows;
}

// Lists the private rooms owned by friends of the player; a friend merely sitting in someone
// else's room does not bring it in.
Json SocialService::loadFriendDesks(int uid)
{
    const std::vector<int> friends = friendsOf(uid);
    const std::optional<Account> me = store_.byUid(uid);
    Json rows = Json::array();
    // joinPort needs the player's own account, so without one the list is empty.
    if (!me) {
        return rows;
    }
    for (const PrivateRoom& room : games_.privateRooms()) {
        if (std::find(friends.begin(), friends.end(), room.ownerUid) == friends.end()) {
            continue;
        }
        Json row = who(room.ownerUid);
        row["gender"] = 1;
        row["host"] = "127.0.0.1";
        // The port is asked for with this player's account and session, so a row made for one
        // player must not be handed to another.
        row["port"] = games_.joinPort(*me, room.deskId, sessionOf_(uid));
        row["did"] = room.did;
        row["deskid"] = room.deskId;
        row["playercount"] = room.players;
        row["cipherneed"] = room.cipherNeeded ? 1 : 0;
        row["smallblind"] = room.stake;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Queues one invitation for a player who is online now. For a player without a session it is
// dropped, not kept for a later login.
void SocialService::invite(int fromUid, int toUid, const PrivateRoom& room, const std::string& cipher)
{
    Json row = who(fromUid);
    if (row.empty() || sessionOf_(toUid).empty()) {
        std::fprintf(stderr, "local web service: player %d is not online; the invitation to room %d is dropped\n",
                     toUid, room.deskId);
        return;
    }
    // who names the player "userid", but an invitation carries its sender as "fromuid".
    row.erase("userid");
    row["fromuid"] = fromUid;
    row["did"] = room.did;
    row["deskid"] = room.deskId;
    row["smallblind"] = room.stake;
    row["cipher"] = cipher;
    {
        // The lock covers just the queue; the profile and session lookups are done before it.
        std::lock_guard<std::mutex> lock(mutex_);
        invites_[toUid].push_back(std::move(row));
    }
    std::fprintf(stderr, "local web service: player %d invited player %d to room %d\n", fromUid, toUid, room.deskId);
    // Raised after the row is queued, so a load prompted by the flag finds the invitation.
    flags_.raise(toUid, ChangeFlags::kInvite);
}

// The port is the invited player's own, made when it loads the invitation.
Json SocialService::loadInvites(int uid)
{
    std::vector<Json> pending;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap empties the queue in the same step that reads it, so an invitation is handed
        // out once, and the lock is released before joinPort is called.
        pending.swap(invites_[uid]);
    }
    const std::optional<Account> me = store_.byUid(uid);
    Json rows = Json::array();
    for (Json& row : pending) {
        if (!me) {
            break;
        }
        row["host"] = "127.0.0.1";
        row["port"] = games_.joinPort(*me, row["deskid"].get<int>(), sessionOf_(uid));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace localserver
