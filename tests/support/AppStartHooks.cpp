#include "app/ScreenBuilders.h"
#include "manager/ControllerLinks.h"
#include "model/ModelLinks.h"
#include "socket/GameConnectionRelay.h"

// Every binary that links the app, fuzz targets included, starts with what the app's launch hands
// the controllers, whether or not it runs the launch itself: its screens' builders, the managers'
// ways back up to their controllers, the lower models' ways into the models above them, and the
// game server's connection, so a message that resets the connection resets it here too.
namespace {
struct InstallAtStart {
    InstallAtStart()
    {
        ScreenBuilders::install();
        ControllerLinks::install();
        ModelLinks::install();
        GameConnectionRelay::install();
    }
} installAtStart;
} // namespace
