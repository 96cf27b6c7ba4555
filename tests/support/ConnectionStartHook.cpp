#include "socket/GameConnectionRelay.h"

// Every binary that links the app, fuzz targets included, reaches the game server's connection as
// the app's launch registers it, so a message that resets the connection resets it here too.
namespace {
struct InstallAtStart {
    InstallAtStart() { GameConnectionRelay::install(); }
} installAtStart;
} // namespace
