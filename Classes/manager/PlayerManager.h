#pragma once

// The seat controller of the table screen, as far as the table models call it.
class PlayerManager {
public:
    static PlayerManager* getInstance();

    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    void refreshPlayerInfo(int playerId);

private:
    PlayerManager() = default;
    ~PlayerManager() = default;
};
