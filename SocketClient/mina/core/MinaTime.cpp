#include "SocketClient/mina/core/MinaTime.h"

#include "SocketClient/mina/core/MinaClock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace mina {

namespace {

std::atomic<MinaClock*> installedClock{nullptr};

// Where the monotonic clock's stoppable sleepers wait. Never destroyed: a session thread may still
// sleep while the process exits.
struct Sleepers {
    std::mutex mutex;
    std::condition_variable woken;
};

Sleepers& sleepers() {
    static Sleepers* const instance = new Sleepers();
    return *instance;
}

} // namespace

long long nowMillis() {
    if (MinaClock* clock = installedClock.load()) {
        return clock->nowMillis();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool clockInstalled() {
    return installedClock.load() != nullptr;
}

void sleepMillis(long long millis, const std::function<bool()>& stop) {
    if (millis <= 0) {
        return;
    }
    if (MinaClock* clock = installedClock.load()) {
        clock->sleepMillis(millis, stop);
        return;
    }
    if (!stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(millis));
        return;
    }
    std::unique_lock<std::mutex> lock(sleepers().mutex);
    sleepers().woken.wait_for(lock, std::chrono::milliseconds(millis), stop);
}

void wakeSleepers() {
    {
        // Taken so that a sleeper between its look at the stop test and its wait is not missed.
        std::lock_guard<std::mutex> lock(sleepers().mutex);
    }
    sleepers().woken.notify_all();
    if (MinaClock* clock = installedClock.load()) {
        clock->wakeSleepers();
    }
}

void setClock(MinaClock* clock) {
    installedClock.store(clock);
}

} // namespace mina
