/*
 * Holds the base-class fallback that an overriding getGameType replaces.
 */
#include "model/PlayerModelLinks.h"

#include "engine/Log.h"

int PlayerModelLinks::getGameType() const
{
    engine::Log::print("PlayerModelLinks: no model links registered; getGameType answers 0");
    return 0;
}
