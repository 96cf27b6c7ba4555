#pragma once

constexpr int HALL_DIALOG_STORE = 6;
constexpr int HALL_DIALOG_MIN_SPECIAL_OFFER = 10;
constexpr int HALL_DIALOG_LOGIN_REWARD = 16;

class BaseDialog;

// The lobby's dialogs by id.
class HallDialogManager {
public:
    static constexpr int DIALOG_COUNT = 20;

    static HallDialogManager* getInstance();

    // Ids 0 to 19; a dialog already shown or an id out of range does nothing.
    void showDialog(int id);
    // The lobby dialog with that id, null when none.
    BaseDialog* getDialog(int id) const;

    HallDialogManager(const HallDialogManager&) = delete;
    HallDialogManager& operator=(const HallDialogManager&) = delete;

private:
    HallDialogManager() = default;
};
