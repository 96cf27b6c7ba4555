// The local servers in one program: the web service on the port given (0: a free one) and the game
// server's tables on free loopback ports. The players are kept in local-server.sqlite in the data
// folder. Prints "web service <url>" once it listens, then runs until SIGINT or SIGTERM. Purchases are
// verified with the QUINTARA_BILLING_KEY of the environment (none set: all refused).
//   quintara_local_server [--port N] [--data DIR]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <pthread.h>

#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"

namespace {

bool parsePort(const char* text, int& port)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 65535) {
        return false;
    }
    port = int(value);
    return true;
}

std::string defaultDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/quintara";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/quintara";
}

} // namespace

int main(int argc, char** argv)
{
    int port = 0;
    std::string data = defaultDataFolder();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc && parsePort(argv[i + 1], port)) {
            ++i;
        } else if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else {
            std::fprintf(stderr, "usage: quintara_local_server [--port N] [--data DIR]\n");
            return 2;
        }
    }
    std::error_code made;
    std::filesystem::create_directories(data, made);
    std::string error;
    const std::string file = (std::filesystem::path(data) / "local-server.sqlite").string();
    std::unique_ptr<localserver::LocalStore> store = localserver::LocalStore::open(file, error);
    if (!store) {
        std::fprintf(stderr, "quintara_local_server: cannot open %s (%s)\n", file.c_str(), error.c_str());
        return 1;
    }
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    localserver::LocalGameServer games(*store);
    // The key the desktop billing side signs purchases with; it is never built in.
    const char* billingKey = std::getenv("QUINTARA_BILLING_KEY");
    localserver::LocalWebService web(*store, games, port, billingKey != nullptr ? billingKey : "");
    if (web.port() == 0) {
        std::fprintf(stderr, "quintara_local_server: cannot listen on port %d\n", port);
        return 1;
    }
    std::printf("web service %s\n", web.url().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    std::fprintf(stderr, "quintara_local_server: stopped\n");
    return 0;
}
