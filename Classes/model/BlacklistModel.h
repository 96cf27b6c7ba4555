#pragma once

#include <cstdint>
#include <vector>

// Players whose avatar the user reported in this run of the app (never stored), and the players
// whose chat the user blocked.
class BlacklistModel {
public:
    static BlacklistModel* getInstance();

    BlacklistModel(const BlacklistModel&) = delete;
    BlacklistModel& operator=(const BlacklistModel&) = delete;

    void reportPlayer(int32_t id);
    bool isPlayerReported(int32_t id) const;
    void blockPlayerChat(int64_t id);
    bool isPlayerChatBlocked(int64_t id) const;
    // The chat blocks are kept per logged-in user in the settings store: loaded on entering a
    // table, saved when it is torn down.
    void readChatBlocksFromLocal();
    void saveChatBlocksToLocal() const;

private:
    BlacklistModel() = default;
    ~BlacklistModel() = default;

    std::vector<int32_t> reportedPlayers_;
    std::vector<int64_t> chatBlockedPlayers_;
};
