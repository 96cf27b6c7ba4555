#pragma once

#include <functional>
#include <vector>

namespace engine {
class Node;
}

class BaseDialog;
class UserInfoDialog;

// Lobby dialog ids, the index of each dialog in the registry.
constexpr int HALL_DIALOG_USER_INFO = 0;
constexpr int HALL_DIALOG_MISSION = 1;
constexpr int HALL_DIALOG_FRIEND = 2;
constexpr int HALL_DIALOG_SETTING = 3;
constexpr int HALL_DIALOG_STAKE_SELECT = 4;
constexpr int HALL_DIALOG_PRIVATE_ROOM = 5;
constexpr int HALL_DIALOG_STORE = 6;
constexpr int HALL_DIALOG_MONTHLY_OFFER = 7;
constexpr int HALL_DIALOG_NEW_PACK = 8;
constexpr int HALL_DIALOG_DAILY_SPECIAL_OFFER = 9;
constexpr int HALL_DIALOG_MIN_SPECIAL_OFFER = 10;
constexpr int HALL_DIALOG_HEAD_SELECT = 11;
constexpr int HALL_DIALOG_MESSAGE = 12;
constexpr int HALL_DIALOG_RULES = 13;
constexpr int HALL_DIALOG_START_TUTORIAL = 14;
constexpr int HALL_DIALOG_INVITE_TO_ROOM = 15;
constexpr int HALL_DIALOG_LOGIN_REWARD = 16;
constexpr int HALL_DIALOG_POST = 17;
constexpr int HALL_DIALOG_BANKRUPTCY = 18;
constexpr int HALL_DIALOG_LEVEL_UP_REWARD = 19;

// The lobby's twenty dialogs by id, made once per lobby layer as its children (which own them) and
// handed to the managers that drive them. A dialog that failed to build stays a null entry: it is
// never shown and counts as hidden.
class HallDialogManager {
public:
    static constexpr int DIALOG_COUNT = 20;
    static constexpr int DIALOG_Z = 1;
    // The room invitation sits at the lobby's bottom-left corner instead of the middle.
    static constexpr float INVITE_LEFT = 19;
    static constexpr float INVITE_BOTTOM = 25;

    // What only the screens' side knows of the lobby's dialogs: how each is made, which manager
    // drives which, and their own classes. Registered at start; without it no dialog is made.
    class Builders {
    public:
        // nullptr when the dialog fails to build.
        virtual BaseDialog* create(int id) const = 0;
        // The made dialogs, each cast to its class, to the managers that drive them.
        virtual void initManagers(const HallDialogManager& dialogs) const = 0;
        virtual UserInfoDialog* asUserInfoDialog(BaseDialog* dialog) const = 0;
        virtual void changeUserCoinNum(const HallDialogManager& dialogs) const = 0;

    protected:
        ~Builders() = default;
    };

    // How the managers that drive the dialogs forget them; the app's start sets it.
    using ManagersQuit = std::function<void()>;

    static HallDialogManager* getInstance();
    static void setManagersQuit(ManagersQuit hook);

    void setBuilders(const Builders* builders) { builders_ = builders; }

    HallDialogManager(const HallDialogManager&) = delete;
    HallDialogManager& operator=(const HallDialogManager&) = delete;

    void initDialog(engine::Node* parent);
    // nullptr for an id out of range or a dialog that was not made.
    BaseDialog* getDialog(int id) const;
    UserInfoDialog* getUserInfoDialog() const;
    // A dialog already showing is left alone; dialogs stack, none hides another.
    void showDialog(int id);
    void hideDialog(int id);
    bool isVisible(int id) const;
    bool hasDialogVisible() const;
    // The store, stake and private-room dialogs show the new chips at once.
    void changeUserCoinNum();
    // The lobby is left: the managers and this forget the dialogs.
    void quit();

private:
    HallDialogManager() = default;

    // Logs when none is registered.
    const Builders* builders() const;

    const Builders* builders_ = nullptr;
    std::vector<BaseDialog*> dialogs_;
};
