#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoomGate.h"

namespace localserver {

class ChangeFlags;
class CommandTable;
class LocalGameServer;
class LocalStore;
class PlayerService;

// Players among themselves: friend requests (add, agree, refuse), friends (listed with whether a
// gift may go today and whether they are online, deleted), gifts (sent once a day to a friend, paid
// by the sender, the chips the receiver's when opened), messages between friends, the private rooms
// of friends and the invitations to rooms. Each change raises the other player's change flag.
class SocialService {
public:
    using Json = nlohmann::ordered_json;
    // A player's web session; empty when it has none (not online).
    using SessionOf = std::function<std::string(int uid)>;

    static constexpr int64_t kGiftChips = 500;
    static constexpr size_t kMessageMaxBytes = 240;
    static constexpr int kNotAPlayer = 30001;
    static constexpr int kAlreadyFriends = 30002;
    static constexpr int kNoRequest = 30003;
    static constexpr int kNotFriends = 30004;
    static constexpr int kGiftSentToday = 30005;
    static constexpr int kNoGift = 30006;
    static constexpr int kBadMessage = 30007;
    static constexpr int kNotEnoughChips = 40001;

    SocialService(LocalStore& store, ChangeFlags& flags, PlayerService& players, LocalGameServer& games, SessionOf sessionOf);
    void addTo(CommandTable& table);

    // An invitation from the game server: kept for the invited player until its next load.
    void invite(int fromUid, int toUid, const PrivateRoom& room, const std::string& cipher);

private:
    Json addFriend(int uid, const Json& args);
    Json answerRequest(int uid, const Json& args, bool agree);
    Json loadFriends(int uid);
    Json loadRequests(int uid);
    Json deleteFriends(int uid, const Json& args);
    Json sendGift(int uid, const Json& args);
    Json loadGifts(int uid);
    Json receiveGift(int uid, const Json& args);
    Json sendMessage(int uid, const Json& args);
    Json loadMessages(int uid);
    Json loadFriendDesks(int uid);
    Json loadInvites(int uid);
    bool areFriends(int a, int b);
    std::vector<int> friendsOf(int uid);
    // The name, icon and Facebook id of a player, as the lists show the other side.
    Json who(int uid);

    LocalStore& store_;
    ChangeFlags& flags_;
    PlayerService& players_;
    LocalGameServer& games_;
    SessionOf sessionOf_;
    std::mutex mutex_;
    std::map<int, std::vector<Json>> invites_; // invited uid -> invitations not yet loaded
};

} // namespace localserver
