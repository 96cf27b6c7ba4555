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
    // A top button of the table: closes that dialog when shown, else opens it alone.
    void showOrHide(int id);
    // A tap on a seat.
    void showPlayerDialog(int playerId);

private:
    GameDialogManager() = default;
    ~GameDialogManager() = default;
};
