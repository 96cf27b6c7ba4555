/*
 * Counts finished hands toward missions and level rewards, and pays these, the login ladder and
 * the relief into account.chips through addChips. The commands registered by addTo and the public
 * methods work on the same four tables. Daily limits rest on a day number stored in the row, so a
 * new day needs no reset: the old row no longer matches or is overwritten. loginReward must have
 * stored today's streak before takeLoginReward can pay it. recordHand expects the hand's
 * experience to be in the account already, since it reads the level and experience from there.
 */
#include "RewardService.h"

#include <algorithm>
#include <cstdio>

#include "ChangeFlags.h"
#include "CommandTable.h"
#include "LocalStore.h"
#include "SqlStatement.h"
#include "WebArgs.h"

namespace localserver {

namespace {

using Json = RewardService::Json;

// What a hand must show to advance a mission: being played, a chip change above zero, or the
// player's uid among the hand's fantasyUids.
enum class Counts { Hands, Wins, Fantasy };

// The first claim pays reward, and a later share claim pays shareReward on top of it.
struct MissionKind {
    int mid;
    bool daily;
    Counts counts;
    int need;
    int64_t reward;
    int64_t shareReward;
    const char* desc;
};

// The rows go to the client in this order. A mid is also part of the key of stored progress, so
// renumbering a mission cuts it off from what players have already counted.
constexpr MissionKind kMissions[] = {
    {1, true, Counts::Hands, 1, 500, 100, "Play a hand today"},
    {2, true, Counts::Wins, 2, 1500, 300, "Win 2 hands today"},
    {101, false, Counts::Hands, 10, 5000, 1000, "Play 10 hands"},
    {102, false, Counts::Fantasy, 1, 3000, 600, "Play a hand in Fantasyland"},
};

// The states sent to the client. They are worked out by stateOf from the count and the claimed
// mark, never stored.
constexpr int kInProgress = 1;
constexpr int kClaimable = 2;
constexpr int kRewarded = 3;
constexpr int kShareRewarded = 4;

// A daily mission gets a new mission_progress row per day, while login_streak and relief keep one
// row per player and overwrite it. claimed_day starts at -1, which equals no real day.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS mission_progress (uid INTEGER NOT NULL, mid INTEGER NOT NULL, day INTEGER NOT NULL,"
    " count INTEGER NOT NULL DEFAULT 0, claimed INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (uid, mid, day));"
    "CREATE TABLE IF NOT EXISTS login_streak (uid INTEGER PRIMARY KEY, last_day INTEGER NOT NULL,"
    " days INTEGER NOT NULL, claimed_day INTEGER NOT NULL DEFAULT -1);"
    "CREATE TABLE IF NOT EXISTS relief (uid INTEGER PRIMARY KEY, day INTEGER NOT NULL, used INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS level_reward (id INTEGER PRIMARY KEY AUTOINCREMENT, uid INTEGER NOT NULL,"
    " level INTEGER NOT NULL, chips INTEGER NOT NULL, delivered INTEGER NOT NULL DEFAULT 0);";

// Null for an unknown mid. The parameter is 64 bits wide so that a number from a request is
// compared before any narrowing.
const MissionKind* missionKind(int64_t mid)
{
    const auto found = std::find_if(std::begin(kMissions), std::end(kMissions),
                                    [mid](const MissionKind& kind) { return kind.mid == mid; });
    return found != std::end(kMissions) ? found : nullptr;
}

// The day part of the progress key. On day 20000 mission 1 uses the row for 20000, while mission
// 101 stays on day 0 and keeps adding up.
int64_t dayOf(const MissionKind& kind)
{
    return kind.daily ? WebArgs::today() : 0;
}

struct Progress {
    int count = 0;
    int claimed = 0; // 0 not yet, 1 claimed, 2 claimed and shared
};

// A mission without a row yet reads as zero hands and unclaimed, so callers need no separate case
// for it.
Progress readProgress(sqlite3* db, int uid, const MissionKind& kind)
{
    Progress progress;
    SqlStatement query(db, "SELECT count, claimed FROM mission_progress WHERE uid = ?1 AND mid = ?2 AND day = ?3");
    query.bind(1, int64_t(uid)).bind(2, int64_t(kind.mid)).bind(3, dayOf(kind));
    if (query.step() == SQLITE_ROW) {
        progress.count = int(query.integer(0));
        progress.claimed = int(query.integer(1));
    }
    return progress;
}

// The claimed mark is tested before the count, because the count stays at or above need after a
// claim. For mission 2, which needs 2, a count of 1 gives state 1 and a count of 2 gives state 2;
// claimed 1 then gives 3 and claimed 2 gives 4.
int stateOf(const MissionKind& kind, const Progress& progress)
{
    if (progress.claimed == 2) {
        return kShareRewarded;
    }
    if (progress.claimed == 1) {
        return kRewarded;
    }
    return progress.count >= kind.need ? kClaimable : kInProgress;
}

// The total after the change; empty when the player is unknown.
std::optional<int64_t> addChips(sqlite3* db, int uid, int64_t chips)
{
    SqlStatement credit(db, "UPDATE account SET chips = chips + ?1 WHERE uid = ?2 RETURNING chips");
    credit.bind(1, chips).bind(2, int64_t(uid));
    if (credit.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    // The total is read before the second step, which carries the RETURNING statement past its one
    // row to its end.
    const int64_t total = credit.integer(0);
    credit.step();
    return total;
}

} // namespace

RewardService::RewardService(LocalStore& store, ChangeFlags& flags) : store_(store), flags_(flags)
{
    // The tables are created here so that they exist before a command can query them; IF NOT
    // EXISTS keeps stored progress across restarts.
    store_.run([](sqlite3* db) { return sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK; }, false);
}

void RewardService::addTo(CommandTable& table)
{
    table.add("Mission/loadMission", [this](int uid, const Json&) { return missions(uid); });
    table.add("Mission/getReward", [this](int uid, const Json& args) { return claim(uid, args, false); });
    table.add("Mission/getRewardShare", [this](int uid, const Json& args) { return claim(uid, args, true); });
    table.add("User/getDailyReward", [this](int uid, const Json&) { return takeLoginReward(uid); });
    table.add("User/bankruptcyProtect", [this](int uid, const Json&) { return relief(uid); });
}

Json RewardService::missions(int uid)
{
    Json daily = Json::array();
    Json common = Json::array();
    store_.run(
        [&](sqlite3* db) {
            // Only reads: a mission never advanced is listed from its zero defaults without a row
            // being created.
            for (const MissionKind& kind : kMissions) {
                const Progress progress = readProgress(db, uid, kind);
                // Counting goes on after the goal is reached, so the number shown is capped: 14
                // hands on mission 101 appear as 10 of 10.
                Json row = {{"mid", kind.mid},
                            {"curnum", std::min(progress.count, kind.need)},
                            {"neednum", kind.need},
                            {"state", stateOf(kind, progress)},
                            {"rewardtype", 1},
                            {"reward", kind.reward},
                            {"shareward", kind.shareReward},
                            {"desc", kind.desc}};
                (kind.daily ? daily : common).push_back(std::move(row));
            }
            return true;
        },
        false);
    // dailyexpire is the second at which the next day begins: on day 20000 it is 20001 * 86400 =
    // 1728086400.
    return {{"errorcode", 0},
            {"daily", daily},
            {"dailyexpire", (WebArgs::today() + 1) * 86400},
            {"event", Json::array()},
            {"common", common}};
}

// A claim is paid once: the claimed mark and the chips go in one transaction.
Json RewardService::claim(int uid, const Json& args, bool share)
{
    const MissionKind* kind = missionKind(WebArgs::number(args, "mid"));
    if (kind == nullptr) {
        return WebArgs::failure(kNotClaimable);
    }
    std::optional<int64_t> total;
    store_.run(
        [&](sqlite3* db) {
            const Progress progress = readProgress(db, uid, *kind);
            const int state = stateOf(*kind, progress);
            // A share claim requires the plain claim to have come first, and each claim moves the
            // state on, so repeating either is refused. Mission 1 pays 500, then 100 for the
            // share, then nothing more.
            if (state != (share ? kRewarded : kClaimable)) {
                return false;
            }
            SqlStatement mark(db, "UPDATE mission_progress SET claimed = ?4 WHERE uid = ?1 AND mid = ?2 AND day = ?3");
            mark.bind(1, int64_t(uid)).bind(2, int64_t(kind->mid)).bind(3, dayOf(*kind)).bind(4, int64_t(share ? 2 : 1));
            // The update must have hit the progress row itself; without a changed row no chips are
            // added.
            if (mark.step() != SQLITE_DONE || sqlite3_changes(db) != 1) {
                return false;
            }
            total = addChips(db, uid, share ? kind->shareReward : kind->reward);
            return total.has_value();
        },
        true);
    if (!total) {
        return WebArgs::failure(kNotClaimable);
    }
    std::fprintf(stderr, "local web service: player %d claimed mission %d%s\n", uid, kind->mid, share ? " (shared)" : "");
    return {{"errorcode", 0}, {"allcoin", *total}};
}

// The seat indexes hand.chipChanges, so it must be a seat of this hand. A change of exactly zero
// is not a win.
void RewardService::recordHand(int uid, const peer::DealerPeer::HandRecord& hand, size_t seat)
{
    const bool won = hand.chipChanges[seat] > 0;
    const bool fantasy = std::find(hand.fantasyUids.begin(), hand.fantasyUids.end(), uid) != hand.fantasyUids.end();
    bool completed = false;
    store_.run(
        [&](sqlite3* db) {
            for (const MissionKind& kind : kMissions) {
                // One hand can advance several missions: a hand won in Fantasyland counts for all
                // four.
                const bool counts = kind.counts == Counts::Hands || (kind.counts == Counts::Wins && won) ||
                                    (kind.counts == Counts::Fantasy && fantasy);
                if (!counts) {
                    continue;
                }
                const Progress before = readProgress(db, uid, kind);
                SqlStatement add(db, "INSERT INTO mission_progress(uid, mid, day, count) VALUES (?1, ?2, ?3, 1)"
                                     " ON CONFLICT(uid, mid, day) DO UPDATE SET count = count + 1");
                add.bind(1, int64_t(uid)).bind(2, int64_t(kind.mid)).bind(3, dayOf(kind));
                if (add.step() != SQLITE_DONE) {
                    return false;
                }
                // Equality rather than "at least" makes only the hand that reaches the goal raise
                // the flag: for a need of 10, a count of 9 before the hand does, and a count of 10
                // does not.
                completed = completed || before.count + 1 == kind.need;
            }
            // The experience wraps past a level's need only when this hand reached a new level.
            SqlStatement level(db, "SELECT level, exp FROM account WHERE uid = ?1");
            level.bind(1, int64_t(uid));
            // Level 1 is excluded because a new player also has little experience without having
            // climbed. Reaching level 3 stores 3 * 500 = 1500 chips, which takeLevelRewards pays
            // later.
            if (level.step() == SQLITE_ROW && level.integer(0) > 1 && level.integer(1) < LocalStore::kExpPerHand) {
                const int64_t reached = level.integer(0);
                SqlStatement reward(db, "INSERT INTO level_reward(uid, level, chips) VALUES (?1, ?2, ?3)");
                reward.bind(1, int64_t(uid)).bind(2, reached).bind(3, reached * kChipsPerLevel);
                return reward.step() == SQLITE_DONE;
            }
            return true;
        },
        true);
    if (completed) {
        flags_.raise(uid, ChangeFlags::kMission);
    }
}

// Lists the undelivered rewards, marks them and pays their sum in one run. Levels 2 and 3 waiting
// together are listed as 1000 and 1500 and credited as a single 2500.
Json RewardService::takeLevelRewards(int uid)
{
    Json rewards = Json::array();
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT level, chips FROM level_reward WHERE uid = ?1 AND delivered = 0 ORDER BY id");
            query.bind(1, int64_t(uid));
            int64_t chips = 0;
            while (query.step() == SQLITE_ROW) {
                rewards.push_back({{"level", query.integer(0)}, {"reward", query.integer(1)}});
                chips += query.integer(1);
            }
            SqlStatement mark(db, "UPDATE level_reward SET delivered = 1 WHERE uid = ?1");
            mark.bind(1, int64_t(uid));
            // With nothing waiting the credit is skipped, and the run still succeeds.
            return mark.step() == SQLITE_DONE && (chips == 0 || addChips(db, uid, chips).has_value());
        },
        true);
    return rewards;
}

Json RewardService::loginReward(int uid)
{
    const int64_t today = WebArgs::today();
    int64_t days = 1;
    int64_t claimedDay = -1;
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT last_day, days, claimed_day FROM login_streak WHERE uid = ?1");
            query.bind(1, int64_t(uid));
            if (query.step() == SQLITE_ROW) {
                const int64_t last = query.integer(0);
                // A second load on the same day keeps the streak, a load on the day after adds one
                // up to 5, and a longer gap starts again at 1.
                days = last == today ? query.integer(1) : last == today - 1 ? std::min<int64_t>(query.integer(1) + 1, 5) : 1;
                claimedDay = query.integer(2);
            }
            // claimed_day is left out of the update, so loading the lobby again cannot reopen a
            // reward already taken today.
            SqlStatement store(db, "INSERT INTO login_streak(uid, last_day, days) VALUES (?1, ?2, ?3)"
                                   " ON CONFLICT(uid) DO UPDATE SET last_day = ?2, days = ?3");
            store.bind(1, int64_t(uid)).bind(2, today).bind(3, days);
            return store.step() == SQLITE_DONE;
        },
        true);
    Json ladder = Json::object();
    for (int day = 1; day <= 5; ++day) {
        ladder[std::to_string(day)] = kLoginLadder[day - 1];
    }
    // The ladder is indexed from 0 and the days from 1: day 3 offers kLoginLadder[2], 1500. Once
    // claimed today, the offer is 0.
    return {{"rewards", ladder}, {"logindays", days}, {"reward", claimedDay == today ? 0 : kLoginLadder[days - 1]}};
}

Json RewardService::takeLoginReward(int uid)
{
    const int64_t today = WebArgs::today();
    std::optional<int64_t> total;
    store_.run(
        [&](sqlite3* db) {
            // No row is found when today's reward is taken or when loginReward has not run today;
            // both end in kClaimedToday.
            SqlStatement query(db, "SELECT days FROM login_streak WHERE uid = ?1 AND last_day = ?2 AND claimed_day != ?2");
            query.bind(1, int64_t(uid)).bind(2, today);
            if (query.step() != SQLITE_ROW) {
                return false;
            }
            // Keeps the index inside the five steps of the ladder whatever the row holds.
            const int64_t days = std::clamp<int64_t>(query.integer(0), 1, 5);
            SqlStatement mark(db, "UPDATE login_streak SET claimed_day = ?2 WHERE uid = ?1");
            mark.bind(1, int64_t(uid)).bind(2, today);
            if (mark.step() != SQLITE_DONE) {
                return false;
            }
            total = addChips(db, uid, kLoginLadder[days - 1]);
            return total.has_value();
        },
        true);
    return total ? Json{{"errorcode", 0}, {"allcoin", *total}} : WebArgs::failure(kClaimedToday);
}

int RewardService::reliefsLeft(int uid)
{
    int used = 0;
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT used FROM relief WHERE uid = ?1 AND day = ?2");
            query.bind(1, int64_t(uid)).bind(2, WebArgs::today());
            // A row from an earlier day does not match, so the player has the full number of
            // reliefs again.
            used = query.step() == SQLITE_ROW ? int(query.integer(0)) : 0;
            return true;
        },
        false);
    return std::max(0, kReliefsPerDay - used);
}

void RewardService::addReliefInfo(int uid, Json& info)
{
    info["bankruptcyleft"] = reliefsLeft(uid);
    info["bankruptcyreward"] = kReliefChips;
}

Json RewardService::relief(int uid)
{
    const int64_t today = WebArgs::today();
    std::optional<int64_t> total;
    store_.run(
        [&](sqlite3* db) {
            SqlStatement chips(db, "SELECT chips FROM account WHERE uid = ?1");
            chips.bind(1, int64_t(uid));
            // The limit is exclusive: 999 chips qualify and 1000 do not. An unknown player is
            // refused here too.
            if (chips.step() != SQLITE_ROW || chips.integer(0) >= kReliefBelow) {
                return false;
            }
            // The CASE sees the stored day, not the one being set, so it tells another use today
            // from the first use of a new day.
            SqlStatement use(db, "INSERT INTO relief(uid, day, used) VALUES (?1, ?2, 1) ON CONFLICT(uid) DO UPDATE SET"
                                 " used = CASE WHEN day = ?2 THEN used + 1 ELSE 1 END, day = ?2 RETURNING used");
            use.bind(1, int64_t(uid)).bind(2, today);
            // The use is counted first and judged by the returned number: 1 and 2 are paid, 3 is
            // refused.
            if (use.step() != SQLITE_ROW || use.integer(0) > kReliefsPerDay) {
                return false;
            }
            use.step();
            total = addChips(db, uid, kReliefChips);
            return total.has_value();
        },
        true);
    return total ? Json{{"errorcode", 0}, {"allcoin", *total}} : WebArgs::failure(kNoRelief);
}

} // namespace localserver
