#pragma once

#include <functional>

constexpr int SWITCH_TYPE_REPLACE = 0;
constexpr int SWITCH_TYPE_FROM_RIGHT = 1;
constexpr int SWITCH_TYPE_FROM_LEFT = 2;

// The controllers' way to change screen: the screen switcher above them sets the three moves at
// start. A move that is not set logs and does nothing. Main thread only.
class ScreenSwitch {
public:
    using EnterHall = std::function<void(int switchType)>;
    using StartGame = std::function<void()>;
    using QuitToLogin = std::function<void(bool force)>;

    static void setEnterHall(EnterHall move);
    static void setStartGame(StartGame move);
    static void setQuitToLogin(QuitToLogin move);

    static void enterHall(int switchType);
    static void startGame();
    static void quitToLogin(bool force);
};
