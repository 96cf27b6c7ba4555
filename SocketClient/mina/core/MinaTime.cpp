#include "SocketClient/mina/core/MinaTime.h"

#include <chrono>
#include <thread>

namespace mina {

long long nowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleepMillis(long long millis) {
    if (millis > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(millis));
    }
}

} // namespace mina
