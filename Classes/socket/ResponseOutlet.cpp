#include "socket/ResponseOutlet.h"

#include <atomic>

namespace {

// Installed on the main thread, read by the socket threads.
std::atomic<ResponseOutlet*> installed{nullptr};

} // namespace

ResponseOutlet* ResponseOutlet::get() {
    return installed.load();
}

void ResponseOutlet::install(ResponseOutlet* outlet) {
    installed.store(outlet);
}
