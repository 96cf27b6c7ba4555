#include "manager/LobbyControl.h"

#include <utility>

#include "engine/Log.h"

namespace {

// A function-local static is built on first use, so registration works at any point of start-up.
LobbyControl::Source& source()
{
    static LobbyControl::Source instance;
    return instance;
}

void unregistered(const char* call)
{
    engine::Log::print("LobbyControl: no lobby controller registered; %s ignored", call);
}

} // namespace

void LobbyControl::setSource(Source next)
{
    source() = std::move(next);
}

LobbyControl* LobbyControl::get()
{
    static LobbyControl nobody;
    LobbyControl* found = source() ? source()() : nullptr;
    return found != nullptr ? found : &nobody;
}

void LobbyControl::addNotification(int)
{
    unregistered("addNotification");
}

void LobbyControl::showPlayNowLoading(bool)
{
    unregistered("showPlayNowLoading");
}

bool LobbyControl::isPlayNowLoadingVisible() const
{
    unregistered("isPlayNowLoadingVisible");
    return false;
}

void LobbyControl::refresh30MinOfferShining()
{
    unregistered("refresh30MinOfferShining");
}
