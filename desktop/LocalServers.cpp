/*
 * Runs the local servers as a child process and learns their address from the first line they
 * print. start() forks and executes the program with its standard output on a pipe, waitForUrl()
 * reads one line from that pipe and closes it, and stop() ends and reaps the child. It is meant to
 * be called once per start, in that order; the destructor stops the child as well.
 */
#include "LocalServers.h"

#include "engine/Log.h"

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kStartMillis = 5000;
const char* const kAnnouncement = "web service ";

// Reads the child's first line, waiting at most kStartMillis for it.
std::string firstLine(int fd)
{
    std::string line;
    while (line.find('\n') == std::string::npos) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, kStartMillis) <= 0) {
            return "";
        }
        char block[256];
        const ssize_t count = ::read(fd, block, sizeof block);
        // Zero means end of file: the child has gone, which shows here because the parent closed
        // its own write end after the fork.
        if (count <= 0) {
            return "";
        }
        line.append(block, size_t(count));
    }
    return line.substr(0, line.find('\n'));
}

} // namespace

LocalServers::~LocalServers()
{
    stop();
}

bool LocalServers::start(const std::string& program, const std::string& dataFolder)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t parent = ::getpid();
    child_ = ::fork();
    if (child_ == 0) {
        // The servers end with the host, even when it is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died between the fork and prctl, no death signal will come any more; the
        // changed parent id gives that away.
        if (::getppid() != parent) {
            ::_exit(1);
        }
        ::dup2(out[1], STDOUT_FILENO);
        ::execl(program.c_str(), program.c_str(), "--port", "0", "--data", dataFolder.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    if (child_ < 0) {
        ::close(out[0]);
        engine::Log::print("desktop host: cannot start the local servers (%s)", std::strerror(errno));
        return false;
    }
    announcements_ = out[0];
    program_ = program;
    return true;
}

std::string LocalServers::waitForUrl()
{
    const std::string line = announcements_ >= 0 ? firstLine(announcements_) : "";
    if (announcements_ >= 0) {
        ::close(announcements_);
        announcements_ = -1;
    }
    // A prefix test: rfind may only match at position 0. The empty line of a timeout or an early
    // exit fails it, and the child is stopped.
    if (line.rfind(kAnnouncement, 0) != 0) {
        engine::Log::print("desktop host: the local servers did not start (%s)", program_.c_str());
        stop();
        return "";
    }
    const std::string url = line.substr(std::strlen(kAnnouncement));
    engine::Log::print("desktop host: local web service at %s", url.c_str());
    return url;
}

void LocalServers::stop()
{
    if (announcements_ >= 0) {
        ::close(announcements_);
        announcements_ = -1;
    }
    // Keeps -1 away from kill(), where it would address every process the user may signal. It also
    // makes a second stop() harmless.
    if (child_ <= 0) {
        return;
    }
    ::kill(child_, SIGTERM);
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
}
