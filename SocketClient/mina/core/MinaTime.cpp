#include "SocketClient/mina/core/MinaTime.h"

#include "SocketClient/mina/core/MinaClock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace mina {

namespace {

std::atomic<MinaClock*> installedClock{nullptr};

} // namespace

long long nowMillis() {
    if (MinaClock* clock = installedClock.load()) {
        return clock->nowMillis();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleepMillis(long long millis) {
    if (millis <= 0) {
        return;
    }
    if (MinaClock* clock = installedClock.load()) {
        clock->sleepMillis(millis);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}

void setClock(MinaClock* clock) {
    installedClock.store(clock);
}

} // namespace mina
