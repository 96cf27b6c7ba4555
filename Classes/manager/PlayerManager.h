#pragma once

#include <string>

// The seat controller of the table screen, as far as the table models call it.
class PlayerManager {
public:
    static PlayerManager* getInstance();

    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    void refreshPlayerInfo(int playerId);
    // The chat bubble over a client seat, when chat bubbles are on.
    void showChatNode(int clientSeat, const std::string& text);

private:
    PlayerManager() = default;
    ~PlayerManager() = default;
};
