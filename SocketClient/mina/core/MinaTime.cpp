#include "SocketClient/mina/core/MinaTime.h"

#include <sys/time.h>

#include <chrono>
#include <thread>

namespace mina {

long long nowMillis() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

void sleepMillis(long long millis) {
    if (millis > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(millis));
    }
}

} // namespace mina
