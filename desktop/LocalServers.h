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

    // Starts the program and waits for the web service's address; false (and logged) when it fails.
    bool start(const std::string& program, const std::string& dataFolder);
    const std::string& webServiceUrl() const { return url_; }
    void stop();

private:
    pid_t child_ = -1;
    std::string url_;
};
