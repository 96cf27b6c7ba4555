#pragma once

// The library's start: the engine calls it once, when the Java side has loaded the library. It
// installs the crash-dump handler and creates the application delegate, which the engine then
// finds as its application and drives through a launch.
extern "C" void quintaraStartHook();
