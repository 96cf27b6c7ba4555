// Peak memory of a session of ten whole hands at the three-seat table against the loopback dealer,
// headless on the stepped clock: each hand dealt, arranged by touch and sent, scored and settled.
//   bench_ten_hands
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "TableBenchSession.h"
#include "gamescene/MainGameLayer.h"
#include "manager/GameAccountManager.h"
#include "model/ResultRecordModel.h"
#include "peer/DealerPeer.h"

using tablebench::TableBenchSession;

namespace {

constexpr int kHands = 10;
// The user's own simple strategy: the bottom row first, then the middle, then the top.
const std::vector<int> kFillOrder = {8, 9, 10, 11, 12, 3, 4, 5, 6, 7, 0, 1, 2};

double peakResidentMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

peer::DealerPeer::Options dealerOptions()
{
    peer::DealerPeer::Options options;
    options.deskConfigId = tablebench::kDeskConfig;
    options.userId = tablebench::kUserId;
    options.botIds = {tablebench::kOtherIds[0], tablebench::kOtherIds[1]};
    options.chips = 20000;
    options.seed = 7;
    options.turnMillis = 4000;
    options.fantasyTurnMillis = 4000;
    return options;
}

class TenHands {
public:
    TenHands() : dealer(dealerOptions()) {}

    bool join() {
        if (!session.connect(dealer.port())) {
            return false;
        }
        dealer.sendSnapshot();
        return session.enterTable();
    }
    // One hand from the user's ready to the end of its settlement; false when it stalled.
    bool playHand() {
        const size_t handsBefore = dealer.hands().size();
        const size_t recordsBefore = ResultRecordModel::getInstance()->getResultRecords().size();
        // The auto-ready countdown makes the user ready.
        if (!session.pumpUntil([this] { return dealer.userReady(); })) {
            return false;
        }
        dealer.startHand();
        used_.clear();
        const auto over = [&] { return dealer.hands().size() > handsBefore; };
        while (!over()) {
            if (!session.pumpUntil([&] { return over() || session.screen()->getCanOperate(); })) {
                return false;
            }
            if (over()) {
                break;
            }
            if (!session.screen()->isFantasyVisible()) {
                placeByTouch();
                continue;
            }
            // On the Fantasyland screen the turn timer places and sends the fourteen cards.
            const int round = dealer.round();
            if (!session.pumpUntil([&] { return over() || dealer.round() != round || !session.screen()->getCanOperate(); })) {
                return false;
            }
        }
        return session.pumpUntil([&] {
            return ResultRecordModel::getInstance()->getResultRecords().size() > recordsBefore &&
                   !GameAccountManager::getInstance()->getAccounting();
        });
    }
    size_t problems() const { return dealer.problems().size(); }
    size_t fantasyHands() const {
        const std::vector<peer::DealerPeer::HandRecord> hands = dealer.hands();
        return size_t(std::count_if(hands.begin(), hands.end(), [](const auto& hand) { return !hand.fantasyUids.empty(); }));
    }

private:
    void placeByTouch() {
        std::vector<int> free;
        for (int cell : kFillOrder) {
            if (std::find(used_.begin(), used_.end(), cell) == used_.end()) {
                free.push_back(cell);
            }
        }
        const size_t toPlace = session.screen()->getUserPokers().size() == 5 ? 5 : 2;
        for (size_t i = 0; i < toPlace && i < free.size(); ++i) {
            session.drag(int(i), free[i]);
            used_.push_back(free[i]);
        }
        session.submit(dealer.wire());
        session.pumpUntil([this] { return !session.screen()->getCanOperate(); }, 2);
    }

    // The client leaves before the dealer stops.
    peer::DealerPeer dealer;
    TableBenchSession session;
    std::vector<int> used_;
};

void BM_TenHandSession(benchmark::State& state)
{
    int played = 0;
    size_t problems = 0;
    size_t fantasyHands = 0;
    for (auto _ : state) {
        TenHands session;
        if (!session.join()) {
            state.SkipWithError("the table did not come up");
            return;
        }
        for (int hand = 1; hand <= kHands; ++hand) {
            if (!session.playHand()) {
                state.SkipWithError("a hand stalled");
                return;
            }
            ++played;
        }
        problems = session.problems();
        fantasyHands = session.fantasyHands();
    }
    state.counters["hands"] = played;
    state.counters["fantasy_hands"] = double(fantasyHands);
    state.counters["dealer_problems"] = double(problems);
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
}
BENCHMARK(BM_TenHandSession)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
