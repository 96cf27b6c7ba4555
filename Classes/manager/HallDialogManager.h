#pragma once

#include <array>

namespace engine {
class Node;
}

class BaseDialog;

constexpr int HALL_DIALOG_MISSION = 1;
constexpr int HALL_DIALOG_STORE = 6;
constexpr int HALL_DIALOG_LOGIN_REWARD = 16;

// The lobby's dialogs by id. It keeps plain pointers: the lobby layer owns the dialogs as children.
class HallDialogManager {
public:
    static constexpr int DIALOG_COUNT = 20;

    static HallDialogManager* getInstance();

    // Puts the lobby's dialogs on its layer (z 1, centred) and registers them with their managers;
    // of them, this build has the mission dialog. Without a layer nothing is made.
    void initDialog(engine::Node* hallLayer);
    // Entering a table or clearing all game data: the managers and this forget the dialogs.
    void quit();
    // nullptr for an id out of range or a dialog not made.
    BaseDialog* getDialog(int id) const;
    bool isVisible(int id) const;
    // Ids 0 to 19; a dialog already shown or an id out of range does nothing.
    void showDialog(int id);

    HallDialogManager(const HallDialogManager&) = delete;
    HallDialogManager& operator=(const HallDialogManager&) = delete;

private:
    HallDialogManager() = default;

    std::array<BaseDialog*, DIALOG_COUNT> dialogs_{};
};
