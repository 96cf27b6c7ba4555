/*
 * Finds the table controller through a registered function and supplies the answers used when
 * there is none. get() falls back to a plain TableControl whose methods log the call and return
 * false or do nothing, so callers can use the result without a null test.
 */
#include "manager/TableControl.h"

#include <utility>

#include "engine/Log.h"

namespace {

TableControl::Source& source()
{
    static TableControl::Source instance;
    return instance;
}

void unregistered(const char* call)
{
    engine::Log::print("TableControl: no table controller registered; %s ignored", call);
}

} // namespace

void TableControl::setSource(Source next)
{
    source() = std::move(next);
}

TableControl* TableControl::get()
{
    static TableControl nobody;
    // The first pair of parentheses fetches the stored function, the second runs it. It runs on
    // each get(), so the result is not cached.
    TableControl* found = source() ? source()() : nullptr;
    return found != nullptr ? found : &nobody;
}

bool TableControl::getInGame() const
{
    unregistered("getInGame");
    return false;
}

bool TableControl::isFantasyShown() const
{
    unregistered("isFantasyShown");
    return false;
}

void TableControl::setFantasyVisible(bool)
{
    unregistered("setFantasyVisible");
}

void TableControl::accountFinish()
{
    unregistered("accountFinish");
}
