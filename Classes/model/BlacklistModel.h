#pragma once

#include <cstdint>
#include <string>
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
    // Each change is stored at once, so that blocks made at a table outlive a crash there.
    void blockPlayerChat(int64_t id);
    void releasePlayerChat(int64_t id);
    bool isPlayerChatBlocked(int64_t id) const;
    // The stored form: a compact JSON array of the ids as decimal strings.
    std::string genChatBlockInfo() const;
    void resolveChatBlockInfo(const std::string& text);
    // The chat blocks are kept per logged-in user in the settings store: loaded on entering a
    // table, saved on each change and when it is torn down.
    void readChatBlocksFromLocal();
    void saveChatBlocksToLocal() const;

private:
    BlacklistModel() = default;
    ~BlacklistModel() = default;

    std::vector<int32_t> reportedPlayers_;
    std::vector<int64_t> chatBlockedPlayers_;
};
