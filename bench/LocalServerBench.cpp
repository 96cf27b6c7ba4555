// The local game server and the run command's start.
//   bench_localserver --benchmark_filter=ScriptedHands   (1,000 hands between three scripted seats)
//   bench_localserver --benchmark_filter=HostStart       (the host process to its first logo frame)
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "peer/DealerPeer.h"

namespace {

// A thousand hands at a three-seat table of the local game server, every seat scripted (no client):
// dealing, the scripted seats' play, scoring and the chip settlement.
void BM_ThousandScriptedHands(benchmark::State& state)
{
    localserver::Account player;
    player.uid = 100001;
    player.chips = 1000000;
    const localserver::DeskKind desk = localserver::LocalWebService::deskKinds().front();
    uint32_t seed = 1;
    for (auto _ : state) {
        peer::DealerPeer::Options options = localserver::LocalGameServer::tableOptions(player, desk, seed++);
        options.scriptUser = true;
        peer::DealerPeer dealer(options);
        for (int hand = 0; hand < 1000; ++hand) {
            dealer.startHand();
        }
        if (!dealer.waitForHands(1000, std::chrono::seconds(0))) {
            state.SkipWithError("not every hand finished");
        }
    }
}
BENCHMARK(BM_ThousandScriptedHands)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reads the child's log until a line holding the text; false at the end of the log.
bool readUntil(int fd, const std::string& text)
{
    std::string log;
    char block[4096];
    for (;;) {
        const ssize_t count = ::read(fd, block, sizeof block);
        if (count <= 0) {
            return false;
        }
        log.append(block, size_t(count));
        if (log.find(text) != std::string::npos) {
            return true;
        }
    }
}

// The host started as the run command starts it (with its local servers), headless, until it has
// drawn the logo's first frame and written it: the clock stops at the log line that follows the
// picture ("host ran"), so the process's own end is not counted.
void BM_HostStartToFirstLogoFrame(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string host = (folder / "quintara_host").string();
    char pattern[] = "/tmp/host-start-XXXXXX";
    const std::string data = ::mkdtemp(pattern);
    const std::string shot = data + "/first.png";
    for (auto _ : state) {
        int log[2];
        if (::pipe(log) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::freopen("/dev/null", "w", stdout);
            ::dup2(log[1], STDERR_FILENO);
            ::execl(host.c_str(), host.c_str(), "--headless", "--fast", "--frames", "1", "--screenshot", shot.c_str(),
                    "--data", data.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(log[1]);
        const bool drawn = readUntil(log[0], "host ran");
        const auto end = std::chrono::steady_clock::now();
        char rest[4096];
        while (::read(log[0], rest, sizeof rest) > 0) {
            // the rest of the log, so that the host never blocks on it
        }
        ::close(log[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!drawn || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the host did not run");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HostStartToFirstLogoFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
