#include "SocketClient/mina/core/Thread.h"

#include <system_error>

namespace mina {

Thread::~Thread() {
    join();
}

bool Thread::start() {
    try {
        thread_ = std::thread(&Thread::runWrapper, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void Thread::join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void Thread::runWrapper(void* object) {
    static_cast<Thread*>(object)->run();
}

} // namespace mina
