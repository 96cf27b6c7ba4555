/*
 * Answers the commands about players and keeps the record of their finished hands. Name, chips and
 * level come from the account, while avatar, records and best hand live in a profile row that is
 * created on the first write; until then readers see the same defaults. The info and search
 * commands both build on userInfo. recordHand updates the profile after a hand and, for a player
 * who is no longer seated, stores a result and raises a flag; takeHandResults later hands out the
 * stored results and marks them as delivered.
 */
#include "PlayerService.h"

#include <cstdio>

#include "ChangeFlags.h"
#include "CommandTable.h"
#include "LocalStore.h"
#include "SqlStatement.h"
#include "WebArgs.h"
#include "model/Poker.h"
#include "support/ReferenceRules.h"

namespace localserver {

namespace {

using Json = PlayerService::Json;
using Placed = peer::ServerMessages::PlacedCard;

// The profile columns besides uid have defaults, so ensureProfile can insert a bare uid. best_hand
// and users hold JSON as text, and the index serves the lookup of a player's undelivered results.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS profile ("
    " uid INTEGER PRIMARY KEY,"
    " icon INTEGER NOT NULL DEFAULT 1,"
    " biggest_win INTEGER NOT NULL DEFAULT 0,"
    " fantasy INTEGER NOT NULL DEFAULT 0,"
    " best_hand TEXT NOT NULL DEFAULT '[]',"
    " channel TEXT NOT NULL DEFAULT '',"
    " guide2 INTEGER NOT NULL DEFAULT 1);"
    "CREATE TABLE IF NOT EXISTS report (reporter INTEGER NOT NULL, reported INTEGER NOT NULL, at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS hand_result ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, uid INTEGER NOT NULL, at INTEGER NOT NULL, mode INTEGER NOT NULL,"
    " users TEXT NOT NULL, delivered INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS hand_result_uid ON hand_result(uid, delivered);";

// The initial values match the column defaults, so a player without a row looks the same as one
// whose row was just created.
struct Profile {
    int icon = 1;
    int64_t biggestWin = 0;
    int fantasy = 0;
    Json bestHand = Json::array();
};

Profile readProfile(sqlite3* db, int uid)
{
    Profile profile;
    SqlStatement query(db, "SELECT icon, biggest_win, fantasy, best_hand FROM profile WHERE uid = ?1");
    query.bind(1, int64_t(uid));
    if (query.step() == SQLITE_ROW) {
        profile.icon = int(query.integer(0));
        profile.biggestWin = query.integer(1);
        profile.fantasy = int(query.integer(2));
        const Json hand = Json::parse(query.text(3), nullptr, false);
        profile.bestHand = hand.is_array() ? hand : Json::array();
    }
    return profile;
}

// Leaves an existing row as it is. It has to run before an UPDATE on profile, which would
// otherwise match nothing and still end in SQLITE_DONE.
bool ensureProfile(sqlite3* db, int uid)
{
    SqlStatement add(db, "INSERT OR IGNORE INTO profile(uid) VALUES (?1)");
    add.bind(1, int64_t(uid));
    return add.step() == SQLITE_DONE;
}

// Picks the cards of five neighbouring cells: firstCell 3 covers cells 3 to 7. Cells without a
// card are simply missing from the result, which is why the caller checks for a size of 5.
std::vector<Poker> row(const std::vector<Placed>& board, int firstCell)
{
    std::vector<Poker> cards;
    for (const Placed& card : board) {
        if (card.cell >= firstCell && card.cell < firstCell + 5) {
            cards.emplace_back(card.suit, card.rank, -1);
        }
    }
    return cards;
}

// The stronger of the board's two five-card rows (a fouled board's rows are still the cards it held);
// empty for a board that was not laid out.
std::vector<Poker> bestRow(const std::vector<Placed>& board)
{
    const std::vector<Poker> middle = row(board, 3);
    const std::vector<Poker> bottom = row(board, 8);
    if (middle.size() != 5 || bottom.size() != 5) {
        return {};
    }
    // On a tie the bottom row is taken.
    return ReferenceRules::compare(middle, bottom) > 0 ? middle : bottom;
}

// Reads back the pairs that flatten writes, so the order of the two numbers must be the same in
// both. The i + 1 test drops an unpaired last number and also holds for an empty array. get<int>()
// throws on an element that is not a number.
std::vector<Poker> cardsOf(const Json& flat)
{
    std::vector<Poker> cards;
    for (size_t i = 0; i + 1 < flat.size(); i += 2) {
        cards.emplace_back(flat[i].get<int>(), flat[i + 1].get<int>(), -1);
    }
    return cards;
}

Json flatten(const std::vector<Poker>& cards)
{
    Json flat = Json::array();
    for (const Poker& card : cards) {
        flat.push_back(card.getType());
        flat.push_back(card.getNum());
    }
    return flat;
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text has no character to start from, and substr would throw if given npos.
    if (first == std::string::npos) {
        return "";
    }
    // For two blanks, "Ann" and one more blank, first is 2 and the last kept index is 4, so 4 - 2
    // + 1 = 3 characters are taken.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

PlayerService::PlayerService(LocalStore& store, ChangeFlags& flags) : store_(store), flags_(flags)
{
    store_.run([](sqlite3* db) { return sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK; }, false);
}

void PlayerService::addTo(CommandTable& table)
{
    table.add("User/loadPlayerInfos", [this](int, const Json& args) { return playerInfos(args); });
    table.add("User/loadSimplePlayerInfos", [this](int, const Json& args) { return playerInfos(args); });
    table.add("User/changeName", [this](int uid, const Json& args) { return changeName(uid, args); });
    table.add("User/changeIcon", [this](int uid, const Json& args) { return changeIcon(uid, args); });
    table.add("User/searchUser", [this](int uid, const Json& args) { return searchUser(uid, args); });
    table.add("User/loadUserCoin", [this](int uid, const Json&) {
        const std::optional<Account> account = store_.byUid(uid);
        return account ? Json{{"errorcode", 0}, {"coin", account->chips}} : WebArgs::failure(kUnknownPlayer);
    });
    // The flags travel with every batch reply; the poll itself has nothing more to say.
    table.add("User/getFlag", [](int, const Json&) { return WebArgs::ok(); });
    table.add("User/loadHandResult", [this](int uid, const Json&) { return takeHandResults(uid); });
    table.add("User/report", [this](int uid, const Json& args) {
        // Each id gets a row of its own, and the table has no unique key, so repeated reports add
        // up.
        for (const int reported : WebArgs::ids(args, "userids")) {
            store_.run(
                [&](sqlite3* db) {
                    SqlStatement add(db, "INSERT INTO report(reporter, reported, at) VALUES (?1, ?2, ?3)");
                    add.bind(1, int64_t(uid)).bind(2, int64_t(reported)).bind(3, WebArgs::nowSeconds());
                    return add.step() == SQLITE_DONE;
                },
                false);
            std::fprintf(stderr, "local web service: player %d reported player %d\n", uid, reported);
        }
        return WebArgs::ok();
    });
    table.add("User/updateChannel", [this](int uid, const Json& args) {
        return note(uid, "channel", WebArgs::text(args, "channel"));
    });
    // The value is bound as text; the column's INTEGER affinity stores it as the number 1.
    table.add("User/finishGuide2", [this](int uid, const Json&) { return note(uid, "guide2", "1"); });
}

// The column is one of this file's own names, never the client's text.
Json PlayerService::note(int uid, const char* column, const std::string& value)
{
    const bool stored = store_.run(
        [&](sqlite3* db) {
            // A column name cannot be a bound parameter, so it is joined into the SQL, while the
            // value and the uid are bound.
            const std::string sql = std::string("UPDATE profile SET ") + column + " = ?1 WHERE uid = ?2";
            SqlStatement update(db, sql.c_str());
            update.bind(1, value).bind(2, int64_t(uid));
            // The order matters: ensureProfile must have made the row before the update steps,
            // even though the statement was prepared earlier.
            return ensureProfile(db, uid) && update.step() == SQLITE_DONE;
        },
        true);
    return stored ? WebArgs::ok() : WebArgs::failure(kUnknownPlayer);
}

// An id without an account gives an empty object, which callers test for before they read keys.
// The account and the profile are read in separate store calls, so a change made between them may
// show in only one half of the reply.
Json PlayerService::userInfo(int uid)
{
    const std::optional<Account> account = store_.byUid(uid);
    if (!account) {
        return Json::object();
    }
    Profile profile;
    store_.run(
        [&](sqlite3* db) {
            profile = readProfile(db, uid);
            return true;
        },
        false);
    return {{"userid", account->uid},
            {"name", account->name},
            {"icon", profile.icon},
            {"gender", 1},
            {"facebookid", account->facebookId},
            {"coin", account->chips},
            {"level", account->level},
            {"exp", account->exp},
            {"exp2next", LocalStore::expToNext(account->level)},
            {"win", account->wins},
            {"hand", account->hands},
            {"fantasy", profile.fantasy},
            {"biggestwin", profile.biggestWin},
            {"besthand", profile.bestHand},
            {"friendcapacity", 50},
            {"idcode", std::to_string(account->uid)},
            {"guide1", 1},
            {"guide2", 1}};
}

// The profiles of the players a table shows (the short form after a hand reads the same keys); ids the
// store does not know (the scripted seats) are left out, and the client keeps its defaults for them.
Json PlayerService::playerInfos(const Json& args)
{
    Json infos = Json::array();
    for (const int uid : WebArgs::ids(args, "userids")) {
        Json info = userInfo(uid);
        if (!info.empty()) {
            infos.push_back(std::move(info));
        }
    }
    return infos;
}

Json PlayerService::changeName(int uid, const Json& args)
{
    const std::string name = trimmed(WebArgs::text(args, "name"));
    // The limit counts bytes after trimming, so a UTF-8 name with multi-byte characters reaches it
    // with fewer letters.
    if (name.empty() || name.size() > kNameMaxBytes) {
        return WebArgs::failure(kBadName);
    }
    const bool stored = store_.run(
        [&](sqlite3* db) {
            SqlStatement update(db, "UPDATE account SET name = ?1 WHERE uid = ?2");
            update.bind(1, name).bind(2, int64_t(uid));
            // An UPDATE that matches no row also ends in SQLITE_DONE; the count of changed rows is
            // what reveals an unknown uid.
            return update.step() == SQLITE_DONE && sqlite3_changes(db) == 1;
        },
        true);
    return stored ? WebArgs::ok() : WebArgs::failure(kUnknownPlayer);
}

// Built-in avatars are below 1000; an uploaded one (1000 and above) is the player's own upload.
Json PlayerService::changeIcon(int uid, const Json& args)
{
    const int64_t icon = WebArgs::number(args, "icon");
    // Checked while still 64 bits wide, because readProfile narrows the stored icon to int.
    if (icon < 0 || icon > INT32_MAX) {
        return WebArgs::failure(kBadIcon);
    }
    const bool stored = store_.run(
        [&](sqlite3* db) {
            SqlStatement update(db, "UPDATE profile SET icon = ?1 WHERE uid = ?2");
            update.bind(1, icon).bind(2, int64_t(uid));
            return ensureProfile(db, uid) && update.step() == SQLITE_DONE;
        },
        true);
    return stored ? WebArgs::ok() : WebArgs::failure(kUnknownPlayer);
}

// A name part (any case) or an exact id code; the searching player is left out.
Json PlayerService::searchUser(int uid, const Json& args)
{
    const std::string wanted = trimmed(WebArgs::text(args, "name"));
    Json found = Json::array();
    // instr finds an empty text in every name, so without this a blank search would list players
    // instead of nobody.
    if (wanted.empty()) {
        return found;
    }
    std::vector<int> uids;
    store_.run(
        [&](sqlite3* db) {
            // instr takes the text literally, so % and _ are ordinary characters here, unlike with
            // LIKE. SQLite's built-in lower folds ASCII letters only: "ann" finds "Anna", but
            // accented letters must match in case. Ordering by uid keeps the cut at the limit
            // predictable.
            SqlStatement query(db, "SELECT uid FROM account WHERE uid != ?1 AND (CAST(uid AS TEXT) = ?2 OR"
                                   " instr(lower(name), lower(?2)) > 0) ORDER BY uid LIMIT ?3");
            query.bind(1, int64_t(uid)).bind(2, wanted).bind(3, int64_t(kSearchLimit));
            while (query.step() == SQLITE_ROW) {
                uids.push_back(int(query.integer(0)));
            }
            return true;
        },
        false);
    // userInfo enters the store itself, so it is called after the query's callback has ended, not
    // from inside it.
    for (const int each : uids) {
        const Json info = userInfo(each);
        if (!info.empty()) {
            found.push_back({{"userid", each}, {"name", info["name"]}, {"icon", info["icon"]},
                             {"facebookid", info["facebookid"]}});
        }
    }
    return found;
}

// seat is the player's index in hand.seats and must be in range; chipChanges is read with the same
// indexes, so the two lists have to run in parallel.
void PlayerService::recordHand(int uid, const peer::DealerPeer::HandRecord& hand, size_t seat, bool stillSeated)
{
    const peer::DealerPeer::SeatState& mine = hand.seats[seat];
    const int64_t change = hand.chipChanges[seat];
    const std::vector<Poker> played = bestRow(mine.board);
    Json users = Json::array();
    for (size_t i = 0; i < hand.seats.size(); ++i) {
        // The score sums the rows and the scoop over the comparisons in this seat's results; other
        // players' results add 0. Comparisons of 1, 1, -1 with scoop 0 and of -1, -1, -1 with
        // scoop -3 give 1 - 6 = -5.
        int score = 0;
        for (const peer::ServerMessages::Result& result : hand.results) {
            for (const peer::ServerMessages::Compare& compare : result.compares) {
                score += result.uid == hand.seats[i].uid ? compare.top + compare.middle + compare.bottom + compare.scoop : 0;
            }
        }
        // The name is stored with the result, so a later rename does not alter it. A seat that is
        // not human, or has no account, is named by its uid, as in "Player 7".
        const std::optional<Account> account = hand.seats[i].human ? store_.byUid(hand.seats[i].uid) : std::nullopt;
        users.push_back({{"userid", hand.seats[i].uid},
                         {"name", account ? account->name : "Player " + std::to_string(hand.seats[i].uid)},
                         {"inFantasy", hand.seats[i].inFantasy ? 1 : 0},
                         {"score", score},
                         {"winChip", hand.chipChanges[i]}});
    }
    const bool inFantasy = std::find(hand.fantasyUids.begin(), hand.fantasyUids.end(), uid) != hand.fantasyUids.end();
    store_.run(
        [&](sqlite3* db) {
            if (!ensureProfile(db, uid)) {
                return false;
            }
            const Profile profile = readProfile(db, uid);
            const std::vector<Poker> best = cardsOf(profile.bestHand);
            // A board that was not laid out gives an empty row and never replaces the best hand. A
            // stored hand that is not five cards gives way to the first full row; on a tie the
            // earlier hand stays.
            const bool better = !played.empty() && (best.size() != 5 || ReferenceRules::compare(played, best) > 0);
            // With two arguments SQLite's max picks the larger value: a loss of 300 leaves
            // biggest_win alone, and as the column starts at 0 this update cannot make it
            // negative. fantasy counts the hands in which the player was among fantasyUids.
            SqlStatement update(db, "UPDATE profile SET biggest_win = max(biggest_win, ?1), fantasy = fantasy + ?2,"
                                    " best_hand = ?3 WHERE uid = ?4");
            update.bind(1, change).bind(2, int64_t(inFantasy ? 1 : 0));
            update.bind(3, (better ? flatten(played) : profile.bestHand).dump()).bind(4, int64_t(uid));
            if (update.step() != SQLITE_DONE) {
                return false;
            }
            // A player still at the table needs no stored result; the profile update above is all
            // that is kept.
            if (stillSeated) {
                return true;
            }
            SqlStatement add(db, "INSERT INTO hand_result(uid, at, mode, users) VALUES (?1, ?2, ?3, ?4)");
            add.bind(1, int64_t(uid)).bind(2, WebArgs::nowSeconds()).bind(3, int64_t(inFantasy ? 2 : 1));
            add.bind(4, users.dump());
            return add.step() == SQLITE_DONE;
        },
        true);
    // Raised after the write, so that a client reacting to the flag can already find the result.
    if (!stillSeated) {
        flags_.raise(uid, ChangeFlags::kAfterDesk);
    }
}

// Reading and marking share one transaction, so a result added in between is not marked without
// having been returned. Rows are kept after delivery, and id order returns the hands as they were
// recorded.
Json PlayerService::takeHandResults(int uid)
{
    Json results = Json::array();
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT at, mode, users FROM hand_result WHERE uid = ?1 AND delivered = 0 ORDER BY id");
            query.bind(1, int64_t(uid));
            while (query.step() == SQLITE_ROW) {
                // Text that does not parse becomes an empty list, so the hand's time and mode are
                // still returned.
                const Json users = Json::parse(query.text(2), nullptr, false);
                results.push_back({{"time", query.integer(0)}, {"mode", query.integer(1)},
                                   {"users", users.is_array() ? users : Json::array()}});
            }
            SqlStatement mark(db, "UPDATE hand_result SET delivered = 1 WHERE uid = ?1");
            mark.bind(1, int64_t(uid));
            return mark.step() == SQLITE_DONE;
        },
        true);
    return results;
}

} // namespace localserver
