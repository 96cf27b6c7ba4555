// The local game server and the run command's start.
//   bench_localserver --benchmark_filter=ScriptedHands   (1,000 hands between three scripted seats)
//   bench_localserver --benchmark_filter=HostStart       (the host process to its first logo frame)
//   bench_localserver --benchmark_filter=FiftyClients    (50 clients at 17 tables, 100 hands each)
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "peer/DealerPeer.h"
#include "peer/WireBytes.h"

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

// A scripted client on its own connection: it shakes hands, joins, and plays each hand as it is dealt
// (the first five cards to the bottom row, two of each three after them to the top and middle rows,
// fourteen cards laid out in order), counting the chips each hand result moves for it.
class LoadClient {
public:
    LoadClient(int uid, std::string session, int stake) : uid_(uid), stake_(stake), session_(std::move(session)) {}
    ~LoadClient()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    bool join(unsigned short port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            return false;
        }
        send(10000, header().int64(0));
        send(12000, header());
        return until(12001);
    }
    // The hands, each begun with a ready; false when the connection went or a hand stalled.
    bool play(int hands)
    {
        for (int hand = 0; hand < hands; ++hand) {
            nextCell_ = 0;
            send(19000, header().int8(1));
            if (!until(17002)) {
                return false;
            }
        }
        return true;
    }
    int64_t chipsWon() const { return chips_; }

private:
    peer::WireBytes header() const { return peer::WireBytes().int32(uid_).text(session_); }
    void send(int32_t id, const peer::WireBytes& body)
    {
        const std::vector<uint8_t> frame = peer::WireBytes::frame(id, body.bytes());
        ::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL);
    }
    // Handles frames until one with this id has been handled.
    bool until(int32_t id)
    {
        for (;;) {
            while (pending_.size() >= 8) {
                const int32_t length = peer::WireBytes::readInt32(pending_.data());
                if (pending_.size() < size_t(length) + 4) {
                    break;
                }
                const int32_t got = peer::WireBytes::readInt32(pending_.data() + 4);
                const std::vector<uint8_t> body(pending_.begin() + 8, pending_.begin() + 4 + length);
                pending_.erase(pending_.begin(), pending_.begin() + 4 + length);
                handle(got, body);
                if (got == id) {
                    return true;
                }
            }
            pollfd entry{fd_, POLLIN, 0};
            uint8_t block[8192];
            if (::poll(&entry, 1, 60000) <= 0) {
                return false;
            }
            const ssize_t count = ::recv(fd_, block, sizeof block, 0);
            if (count <= 0) {
                return false;
            }
            pending_.insert(pending_.end(), block, block + count);
        }
    }
    static int64_t number(const std::vector<uint8_t>& body, size_t& at, int width)
    {
        uint64_t value = 0;
        for (int i = 0; i < width && at < body.size(); ++i) {
            value = (value << 8) | body[at++];
        }
        return width == 4 ? int64_t(int32_t(uint32_t(value))) : int64_t(int8_t(uint8_t(value)));
    }
    void handle(int32_t id, const std::vector<uint8_t>& body)
    {
        size_t at = 0;
        if (id == 14001) {
            number(body, at, 1);
            if (number(body, at, 4) != uid_) {
                return;
            }
            const int64_t round = number(body, at, 4);
            const int count = int(number(body, at, 1));
            peer::WireBytes submit = header();
            submit.int8(0).int8(count == 14 ? 13 : round == 1 ? 5 : 2);
            for (int i = 0; i < count; ++i) {
                const int suit = int(number(body, at, 1));
                const int rank = int(number(body, at, 1));
                if (count == 14 && i < 13) {
                    submit.int8(suit).int8(rank).int8(i);
                } else if (count == 5) {
                    submit.int8(suit).int8(rank).int8(8 + i);
                } else if (count == 3 && i < 2) {
                    submit.int8(suit).int8(rank).int8(nextCell_++);
                }
            }
            send(15000, submit);
        } else if (id == 17002) {
            const int results = int(number(body, at, 1));
            for (int r = 0; r < results; ++r) {
                number(body, at, 1);
                const int64_t player = number(body, at, 4);
                number(body, at, 1);
                number(body, at, 1);
                const int compares = int(number(body, at, 1));
                for (int c = 0; c < compares; ++c) {
                    number(body, at, 1);
                    number(body, at, 4);
                    int64_t score = 0;
                    for (int part = 0; part < 4; ++part) {
                        score += number(body, at, 4);
                    }
                    chips_ += player == uid_ ? score * stake_ : 0;
                }
            }
        }
    }

    int uid_;
    int stake_;
    std::string session_;
    int fd_ = -1;
    std::vector<uint8_t> pending_;
    int nextCell_ = 0;
    int64_t chips_ = 0;
};

long peakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Fifty scripted clients at seventeen tables of the local game server (sixteen of three players, one of
// two and a scripted seat), a hundred hands each. Nothing may be lost: every client plays every hand on
// the connection it joined on, and each player's stored chips move by what its hand results told it
// (the tables carry no fee). Counters: hands per second (of all tables) and the process's peak memory.
void BM_FiftyClientsAtSeventeenTables(benchmark::State& state)
{
    constexpr int kClients = 50;
    constexpr int kHands = 100;
    const localserver::DeskKind desk = localserver::LocalWebService::deskKinds().front();
    for (auto _ : state) {
        state.PauseTiming();
        char pattern[] = "/tmp/load-bench-XXXXXX";
        const std::string folder = ::mkdtemp(pattern);
        std::string error;
        std::unique_ptr<localserver::LocalStore> store = localserver::LocalStore::open(folder + "/players.sqlite", error);
        localserver::LocalGameServer games(*store);
        std::vector<std::unique_ptr<LoadClient>> clients;
        std::vector<int> uids;
        bool joined = true;
        for (int i = 0; i < kClients && joined; ++i) {
            const localserver::Account player = *store->createGuest("load-" + std::to_string(i));
            const std::string session = "session-" + std::to_string(i);
            clients.push_back(std::make_unique<LoadClient>(player.uid, session, desk.stake));
            uids.push_back(player.uid);
            joined = clients.back()->join(games.open(player, desk, session));
        }
        state.ResumeTiming();
        std::atomic<int> failed{0};
        std::vector<std::thread> players;
        for (auto& client : clients) {
            players.emplace_back([&failed, client = client.get()] { failed += client->play(kHands) ? 0 : 1; });
        }
        for (std::thread& player : players) {
            player.join();
        }
        state.PauseTiming();
        // The last hands reach the store on the game server's next pass.
        bool stored = false;
        for (int wait = 0; wait < 500 && !stored; ++wait) {
            stored = true;
            for (int uid : uids) {
                stored = stored && store->byUid(uid)->hands == kHands;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        bool conserved = true;
        for (size_t i = 0; i < clients.size(); ++i) {
            conserved = conserved && store->byUid(uids[i])->chips == localserver::LocalStore::kStartingChips + clients[i]->chipsWon();
        }
        if (!joined || failed != 0 || !stored || !conserved) {
            state.SkipWithError("a client could not join, a connection went, or chips were lost");
        }
        clients.clear();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    state.counters["hands_per_s"] =
        benchmark::Counter(double(state.iterations()) * 17 * kHands, benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = double(peakKiB()) / 1024.0;
}
BENCHMARK(BM_FiftyClientsAtSeventeenTables)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
