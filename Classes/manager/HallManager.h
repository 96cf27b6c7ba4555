#pragma once

// The lobby's controller, as far as the web-service road needs it: the lobby screen redraws the
// user's name, avatar and chips from the user record while it exists.
class HallManager {
public:
    static HallManager* getInstance();

    void changeUserName();
    void changeUserIcon();
    void changeUserCoinNum();
    // The lobby layer exists and its message box is visible; the dialogs' back-key rule asks it.
    bool notificationIsVisible() const;

private:
    HallManager() = default;
};
