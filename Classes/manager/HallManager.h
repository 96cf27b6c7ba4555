#pragma once

// The lobby's controller, as far as the web-service road needs it: the lobby screen redraws the
// user's name, avatar and chips from the user record while it exists.
class HallManager {
public:
    static HallManager* getInstance();

    void changeUserName();
    void changeUserIcon();
    void changeUserCoinNum();

private:
    HallManager() = default;
};
