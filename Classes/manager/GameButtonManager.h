#pragma once

// The table's buttons, as far as the table models call them.
class GameButtonManager {
public:
    static GameButtonManager* getInstance();

    GameButtonManager(const GameButtonManager&) = delete;
    GameButtonManager& operator=(const GameButtonManager&) = delete;

    // Starts (shown) or stops (hidden) the desk's auto-ready countdown.
    void setAutoReadyBtnVisible(bool visible);

private:
    GameButtonManager() = default;
    ~GameButtonManager() = default;
};
