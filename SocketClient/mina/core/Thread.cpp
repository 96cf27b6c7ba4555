/*
 * Runs an object's virtual run on a std::thread and reports a failed launch as false, so the
 * caller can undo its own setup.
 */
#include "SocketClient/mina/core/Thread.h"

#include <system_error>

namespace mina {

std::atomic<Thread::StartGate> Thread::startGate_{nullptr};

void Thread::setStartGate(StartGate gate) {
    startGate_ = gate;
}

Thread::~Thread() {
    join();
}

bool Thread::start() {
    const StartGate gate = startGate_;
    if (gate != nullptr && !gate()) {
        return false;
    }
    try {
        thread_ = std::thread(&Thread::runWrapper, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void Thread::join() {
    // Joining a std::thread that was never started or is already joined would throw.
    if (thread_.joinable()) {
        thread_.join();
    }
}

void Thread::runWrapper(void* object) {
    static_cast<Thread*>(object)->run();
}

} // namespace mina
