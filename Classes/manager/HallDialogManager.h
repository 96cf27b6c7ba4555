#pragma once

#include <vector>

namespace engine {
class Node;
}
class BaseDialog;
class UserInfoDialog;

constexpr int HALL_DIALOG_STORE = 6;
constexpr int HALL_DIALOG_MONTHLY_OFFER = 7;
constexpr int HALL_DIALOG_NEW_PACK = 8;
constexpr int HALL_DIALOG_RULES = 13;

// The lobby's dialogs by id. The lobby layer owns them as children; the list holds plain pointers
// from initDialog until quit, a null entry for a dialog this build does not make or could not make.
class HallDialogManager {
public:
    static constexpr int DIALOG_COUNT = 20;

    static HallDialogManager* getInstance();

    // Makes the lobby's dialogs as hidden children of the parent, centred in it, and hands the store
    // dialogs to the store manager.
    void initDialog(engine::Node* parent);
    // Null for an id out of range or a dialog not made.
    BaseDialog* getDialog(int id) const;
    UserInfoDialog* getUserInfoDialog() const;
    // A dialog already shown or an id out of range does nothing.
    void showDialog(int id);
    void hideDialog(int id);
    bool isVisible(int id) const;
    bool hasDialogVisible() const;
    void quit();

    HallDialogManager(const HallDialogManager&) = delete;
    HallDialogManager& operator=(const HallDialogManager&) = delete;

private:
    HallDialogManager() = default;

    std::vector<BaseDialog*> dialogs_;
};
