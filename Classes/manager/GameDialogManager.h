#pragma once

// The table's dialogs, as far as the table models call them.
class GameDialogManager {
public:
    static GameDialogManager* getInstance();

    GameDialogManager(const GameDialogManager&) = delete;
    GameDialogManager& operator=(const GameDialogManager&) = delete;

    void refreshPlayerDialogInfo();
    void playerChange();
    void changeUserCoinNum();

private:
    GameDialogManager() = default;
    ~GameDialogManager() = default;
};
