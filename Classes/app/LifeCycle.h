#pragma once

#include <cstdint>
#include <functional>

// The system's own steps at launch, on going to the background and on coming back, in their fixed
// orders. Called by the application delegate on the engine's main thread.
class LifeCycle {
public:
    using Clock = std::function<int64_t()>;

    // A pause longer than this sends the user back to the login screen.
    static constexpr int64_t LONG_PAUSE_MS = 7200000;

    static void onCreate();
    static void onPause();
    static void onResume();

    // Where the pause and resume times come from: the wall clock in milliseconds unless set.
    static void setClock(Clock clock);

private:
    static int64_t now();
    static bool isLongPause(int64_t pauseTime, int64_t resumeTime);
};
