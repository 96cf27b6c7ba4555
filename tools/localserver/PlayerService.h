#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/DealerPeer.h"

namespace localserver {

class ChangeFlags;
class CommandTable;
class LocalStore;

// The players' own side of the local web service: profiles (with the best hand, biggest win and
// Fantasylands kept from the hands played), name and avatar changes, the search by name or id code,
// reports, channel updates, the chips, the change flags and the results of hands a player left before
// they ended.
class PlayerService {
public:
    using Json = nlohmann::ordered_json;

    static constexpr size_t kNameMaxBytes = 16;
    static constexpr int kBadName = 20001;
    static constexpr int kBadIcon = 20002;
    static constexpr int kUnknownPlayer = 20003;
    static constexpr int kSearchLimit = 20;

    PlayerService(LocalStore& store, ChangeFlags& flags);
    void addTo(CommandTable& table);

    // The profile the client reads ("userinfo" and the rows of player and friend lists); empty for an
    // unknown player.
    Json userInfo(int uid);
    // One finished hand of a player seated at it; stillSeated is false for one who left during it.
    void recordHand(int uid, const peer::DealerPeer::HandRecord& hand, size_t seat, bool stillSeated);
    // The results of hands left before they ended that the player has not been given yet.
    Json takeHandResults(int uid);

private:
    Json playerInfos(const Json& args);
    Json changeName(int uid, const Json& args);
    Json changeIcon(int uid, const Json& args);
    Json searchUser(int uid, const Json& args);
    Json note(int uid, const char* column, const std::string& value);

    LocalStore& store_;
    ChangeFlags& flags_;
};

} // namespace localserver
