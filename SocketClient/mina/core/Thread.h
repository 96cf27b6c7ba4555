#pragma once

#include <atomic>
#include <thread>

namespace mina {

// Base of the library's threads: start runs the virtual run on a thread of its own.
class Thread {
public:
    Thread() = default;
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    virtual void run() = 0;

    // True when the thread was created.
    bool start();

    // Test seam: while set, a start the gate answers false to fails as if the system had no room
    // for another thread.
    using StartGate = bool (*)();
    static void setStartGate(StartGate gate);
    // Waits for the thread to end; returns at once when it was never started or already joined.
    void join();

private:
    static void runWrapper(void* object);

    static std::atomic<StartGate> startGate_;

    std::thread thread_;
};

} // namespace mina
