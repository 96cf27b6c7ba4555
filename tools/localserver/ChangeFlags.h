#pragma once

#include <string>

namespace localserver {

class LocalStore;

// Each player's change flags in the store: raised by what others do (and by the player's own changes
// the client does not see in the reply), reported with every batch reply, and cleared by the load
// that reads what they announce.
class ChangeFlags {
public:
    static constexpr int kCoin = 0x1;
    static constexpr int kFriendRequest = 0x2;
    static constexpr int kFriends = 0x4;
    static constexpr int kGift = 0x10;
    static constexpr int kMessage = 0x20;
    static constexpr int kMission = 0x40;
    static constexpr int kAfterDesk = 0x80;
    static constexpr int kInvite = 0x200;

    explicit ChangeFlags(LocalStore& store);

    void raise(int uid, int bits);
    int of(int uid);
    // The command ("Class/method") has loaded what its bits announce.
    void loaded(int uid, const std::string& command);

private:
    void clear(int uid, int bits);

    LocalStore& store_;
};

} // namespace localserver
