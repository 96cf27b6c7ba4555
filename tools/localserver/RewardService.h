#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "peer/DealerPeer.h"

namespace localserver {

class ChangeFlags;
class CommandTable;
class LocalStore;

// What the local web service gives away: missions whose progress counts the hands played (each claim
// paid once; the daily ones start again every day), the login reward ladder (once a day, the streak
// of consecutive days climbing it), a reward per level reached (paid when the client is told of it,
// after the total it is told in the same reply: the client adds it on its side when the player takes
// it) and the bankruptcy relief (a few times a day, to a
// player whose chips no table takes).
class RewardService {
public:
    using Json = nlohmann::ordered_json;

    static constexpr int64_t kLoginLadder[5] = {500, 1000, 1500, 2000, 3000};
    static constexpr int kReliefsPerDay = 2;
    static constexpr int64_t kReliefChips = 2000;
    static constexpr int64_t kReliefBelow = 1000; // the smallest buy-in of a table
    static constexpr int64_t kChipsPerLevel = 500;
    static constexpr int kNotClaimable = 60001;
    static constexpr int kClaimedToday = 60002;
    static constexpr int kNoRelief = 60003;

    RewardService(LocalStore& store, ChangeFlags& flags);
    void addTo(CommandTable& table);

    // The "dailyreward" of the lobby load; the first load of a day moves the streak on.
    Json loginReward(int uid);
    // The relief fields of "userinfo" added to it.
    void addReliefInfo(int uid, Json& info);
    // The "mission" object of the mission load and of the after-table data.
    Json missions(int uid);
    // The level rewards not yet given to the client, for the after-table data, paid now.
    Json takeLevelRewards(int uid);
    // One finished hand of a player seated at it.
    void recordHand(int uid, const peer::DealerPeer::HandRecord& hand, size_t seat);

private:
    Json claim(int uid, const Json& args, bool share);
    Json takeLoginReward(int uid);
    Json relief(int uid);
    int reliefsLeft(int uid);

    LocalStore& store_;
    ChangeFlags& flags_;
};

} // namespace localserver
