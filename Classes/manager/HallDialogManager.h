#pragma once

#include <vector>

class BaseDialog;

constexpr int HALL_DIALOG_STORE = 6;
constexpr int HALL_DIALOG_LOGIN_REWARD = 16;
constexpr int HALL_DIALOG_POST = 17;
constexpr int HALL_DIALOG_BANKRUPTCY = 18;
constexpr int HALL_DIALOG_LEVEL_UP_REWARD = 19;

// The lobby's dialogs by id.
class HallDialogManager {
public:
    static constexpr int DIALOG_COUNT = 20;

    static HallDialogManager* getInstance();

    // Ids 0 to 19; a dialog already shown or an id out of range does nothing.
    void showDialog(int id);
    // The dialog of that id, or nullptr for an id out of range or a dialog not made.
    BaseDialog* getDialog(int id) const;
    // Puts a made dialog under its id; the lobby layer owns it.
    void setDialog(int id, BaseDialog* dialog);

    HallDialogManager(const HallDialogManager&) = delete;
    HallDialogManager& operator=(const HallDialogManager&) = delete;

private:
    HallDialogManager() = default;

    std::vector<BaseDialog*> dialogs_ = std::vector<BaseDialog*>(DIALOG_COUNT, nullptr);
};
