#include "app/ScreenBuilders.h"

// Every suite that links the app starts with what the app's launch hands the controllers, whether
// or not it runs the launch itself.
namespace {
struct InstallAtStart {
    InstallAtStart() { ScreenBuilders::install(); }
} installAtStart;
} // namespace
