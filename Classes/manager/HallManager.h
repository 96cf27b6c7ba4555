#pragma once

#include <functional>

class HallLayer;

// The lobby's controller, as far as the web-service road needs it: the lobby screen redraws the
// user's name, avatar and chips from the user record while it exists.
class HallManager {
public:
    static HallManager* getInstance();

    void changeUserName();
    void changeUserIcon();
    void changeUserCoinNum();

    void initManager();
    void rate();
    void logout();

    // The lobby screen and its message box (with the screens, in the app area). The layer is kept
    // with a reference until quit forgets it.
    HallLayer* getHallLayer();
    void quit();
    // The lobby layer exists and its message box is visible; the dialogs' back-key rule asks it.
    bool notificationIsVisible() const;

private:
    HallManager() = default;

    HallLayer* hallLayer_ = nullptr;
    // Asks the lobby layer; set with the layer by the screen side, so this file needs no screen type.
    std::function<bool()> lobbyNotificationVisible_;
};
