/*
 * Holds the three screen moves as callables in one shared holder and runs them on request. A
 * setter replaces what its slot held, and a request tests the slot first, since calling an empty
 * std::function throws std::bad_function_call.
 */
#include "manager/ScreenSwitch.h"

#include <utility>

#include "engine/Log.h"

namespace {

struct Moves {
    ScreenSwitch::EnterHall enterHall;
    ScreenSwitch::StartGame startGame;
    ScreenSwitch::QuitToLogin quitToLogin;
};

Moves& moves()
{
    // Built on the first call, so a move set during another file's static initialisation still
    // finds a constructed holder.
    static Moves instance;
    return instance;
}

void missing(const char* move)
{
    engine::Log::print("ScreenSwitch: no %s move is set; the screen stays", move);
}

} // namespace

void ScreenSwitch::setEnterHall(EnterHall move)
{
    moves().enterHall = std::move(move);
}

void ScreenSwitch::setStartGame(StartGame move)
{
    moves().startGame = std::move(move);
}

void ScreenSwitch::setQuitToLogin(QuitToLogin move)
{
    moves().quitToLogin = std::move(move);
}

void ScreenSwitch::enterHall(int switchType)
{
    if (!moves().enterHall) {
        missing("enterHall");
        return;
    }
    moves().enterHall(switchType);
}

void ScreenSwitch::startGame()
{
    if (!moves().startGame) {
        missing("startGame");
        return;
    }
    moves().startGame();
}

void ScreenSwitch::quitToLogin(bool force)
{
    if (!moves().quitToLogin) {
        missing("quitToLogin");
        return;
    }
    moves().quitToLogin(force);
}
