#pragma once

#include <array>

namespace engine {
class Node;
}

class BaseDialog;
class UserInfoDialog;

constexpr int HALL_DIALOG_MISSION = 1;
constexpr int HALL_DIALOG_STORE = 6;
constexpr int HALL_DIALOG_MONTHLY_OFFER = 7;
constexpr int HALL_DIALOG_NEW_PACK = 8;
constexpr int HALL_DIALOG_RULES = 13;
constexpr int HALL_DIALOG_LOGIN_REWARD = 16;

// The lobby's dialogs by id. The lobby layer owns them as children; the list holds plain pointers
// from initDialog until quit, a null entry for a dialog this build does not make or could not make.
class HallDialogManager {
public:
    static constexpr int DIALOG_COUNT = 20;

    static HallDialogManager* getInstance();

    // Makes the lobby's dialogs as hidden children of the lobby layer (z 1, centred) and registers
    // them with their managers. Without a layer nothing is made.
    void initDialog(engine::Node* hallLayer);
    // Null for an id out of range or a dialog not made.
    BaseDialog* getDialog(int id) const;
    UserInfoDialog* getUserInfoDialog() const;
    // A dialog already shown or an id out of range does nothing.
    void showDialog(int id);
    void hideDialog(int id);
    bool isVisible(int id) const;
    bool hasDialogVisible() const;
    // Entering a table or clearing all game data: the managers and this forget the dialogs.
    void quit();

    HallDialogManager(const HallDialogManager&) = delete;
    HallDialogManager& operator=(const HallDialogManager&) = delete;

private:
    HallDialogManager() = default;

    std::array<BaseDialog*, DIALOG_COUNT> dialogs_{};
};
