#pragma once

#include <string>

#include <sys/types.h>

// The built-in local web service and game server, started as a child process on free loopback ports
// for as long as the host runs.
class LocalServers {
public:
    LocalServers() = default;
    ~LocalServers();
    LocalServers(const LocalServers&) = delete;
    LocalServers& operator=(const LocalServers&) = delete;

    // Starts the program; false (and logged) when it cannot.
    bool start(const std::string& program, const std::string& dataFolder);
    // Waits for the web service's address; empty (and logged) when the program did not come up.
    std::string waitForUrl();
    void stop();

private:
    pid_t child_ = -1;
    int announcements_ = -1; // the read end of the program's standard output
    std::string program_;
};
