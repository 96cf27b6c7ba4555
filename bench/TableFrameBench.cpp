// One frame of the full three-seat table mid-hand, headless at 1024 x 614: the frame pump's server
// steps, every scheduled call and action, then the scene drawn offscreen and read back as an image
// (the twelve table dialogs built and hidden); the same frame with the chat panel's history open
// over the table; one received chat line at the thousandth line of a visit (record, bubble, history
// row, reload and scroll); and building the table screen with its twelve dialogs.
//   taskset -c 2 bench_table_frame
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "TableBenchSession.h"
#include "common/BaseButton.h"
#include "common/SelectedButton.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "gamedialog/ChatDialog.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeNode.h"
#include "manager/GameDialogManager.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "model/ChatRecordModel.h"
#include "model/GameDeskModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "socket/RequestResponseManager.h"
#include "peer/GameServerPeer.h"
#include "peer/ServerMessages.h"

using peer::ServerMessages;
using tablebench::TableBenchSession;

namespace {

constexpr int kUserSeat = 2; // client seat

using Placed = ServerMessages::PlacedCard;

const std::vector<ServerMessages::Seated> kPlayers = {
    {tablebench::kUserId, 0, 20000}, {tablebench::kOtherIds[0], 1, 20000}, {tablebench::kOtherIds[1], 2, 20000}};

// The first deal of every seat, by server seat: each top row a pair, so that it is labelled once full.
const std::vector<std::vector<Placed>> kFirstDeal = {
    {{3, 14, 0}, {2, 14, 1}, {1, 5, 2}, {0, 9, 3}, {3, 9, 8}},
    {{0, 13, 0}, {1, 13, 1}, {0, 12, 2}, {0, 11, 3}, {0, 10, 8}},
    {{2, 12, 0}, {3, 12, 1}, {1, 10, 2}, {2, 9, 3}, {1, 8, 8}},
};
const std::vector<ServerMessages::Card> kUserSecondDeal = {{3, 13}, {2, 2}, {1, 2}};

// The game server's side of the hand, scripted up to the second deal.
class MidHand {
public:
    MidHand() {
        server.answerPing(0);
        server.answerSync();
    }
    bool reach() {
        return session.connect(server.port()) && join() && firstDeal() && secondDeal() && fullTable();
    }

    // The client leaves before the server stops.
    peer::GameServerPeer server;
    TableBenchSession session;

private:
    bool join() {
        server.send(ServerMessages::idleSnapshot(77, tablebench::kDeskConfig, 100, kPlayers, {}));
        if (!session.enterTable()) {
            return false;
        }
        server.send(ServerMessages::deskStart(1, 100, 1, 0, kPlayers));
        return session.pumpUntil([] { return PlayerModel::getInstance()->getUser()->isPlaying(); });
    }
    // Everybody's five cards placed: the user's by touch and OK, the others' told by the server.
    bool firstDeal() {
        std::vector<ServerMessages::Card> dealt;
        for (const Placed& card : kFirstDeal[0]) {
            dealt.push_back({card.suit, card.rank});
        }
        if (!deal(1, dealt)) {
            return false;
        }
        for (size_t i = 0; i < kFirstDeal[0].size(); ++i) {
            session.drag(int(i), kFirstDeal[0][i].cell);
        }
        if (!session.submit(server)) {
            return false;
        }
        server.send(ServerMessages::submitAccepted(kFirstDeal[0], nullptr));
        for (size_t seat = 1; seat < kPlayers.size(); ++seat) {
            server.send(ServerMessages::submitBroadcast(int(seat), kPlayers[seat].uid, kFirstDeal[seat], nullptr));
        }
        return session.pumpUntil([] {
            for (const ServerMessages::Seated& seated : kPlayers) {
                const Player* player = PlayerModel::getInstance()->getPlayer(seated.uid);
                const PokerSlotsNode* board = MainGameManager::getInstance()->getGameLayer()->getPokerSlotsNode(
                    player->getClientSeat());
                if (!board->pokerIsVisible(8)) {
                    return false;
                }
            }
            return true;
        });
    }
    bool secondDeal() {
        if (!deal(2, kUserSecondDeal)) {
            return false;
        }
        session.frames(2.0f); // the dealt cards have landed on the trays
        return true;
    }
    // The user's cards open, the others' dealt face down; true once the last seat's deal is in.
    bool deal(int round, const std::vector<ServerMessages::Card>& userCards) {
        server.send(ServerMessages::rawCards(0, tablebench::kUserId, round, userCards));
        for (size_t seat = 1; seat < kPlayers.size(); ++seat) {
            server.send(ServerMessages::rawCards(int(seat), kPlayers[seat].uid, round, {}));
        }
        return session.pumpUntil([this] {
            return GameDeskModel::getInstance()->getCurrentPos() == kPlayers.back().seat &&
                   session.screen()->getCanOperate();
        });
    }
    // Every piece the frame is meant to carry is there.
    bool fullTable() const {
        const MainGameLayer* table = session.screen();
        if (table->getUserPokers().size() != kUserSecondDeal.size()) {
            return false;
        }
        for (int seat = 0; seat < 3; ++seat) {
            if (seat != kUserSeat && table->getPokerSends(seat).size() != 3) {
                return false;
            }
            const PokerSlotsNode* board = table->getPokerSlotsNode(seat);
            if (!board->pokerIsVisible(8) || !board->getPokerTypeNode(0)->isVisible()) {
                return false;
            }
        }
        return true;
    }
};

// The second deal of a hand: five cards on each board (the top rows complete and labelled), the
// user's three new cards open, the others' three face down on their trays, every turn countdown
// running.
void BM_TableFrameMidHand(benchmark::State& state)
{
    MidHand table;
    if (!table.reach()) {
        state.SkipWithError("the table did not reach the middle of a hand");
        return;
    }
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1024, 614);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        table.session.update(tablebench::kFrame);
        director->drawScene(*renderer);
        const engine::Image frame = renderer->readPixels();
        benchmark::DoNotOptimize(frame.getData());
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
}
// Ten seconds of frames at 60 a second, inside the fifteen-second turn.
BENCHMARK(BM_TableFrameMidHand)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The steps of a received, unblocked chat line on the main thread.
void receiveChat(int uid, const std::string& text)
{
    const Player* sender = PlayerModel::getInstance()->getPlayer(uid);
    ChatRecordModel::getInstance()->addChatRecord(std::make_unique<ChatRecord>(uid, sender->getPlayerName(), text));
    PlayerManager::getInstance()->showChatNode(sender->getClientSeat(), text);
    GameDialogManager::getInstance()->addChatRecord();
}

void fillHistory(int lines)
{
    for (int i = 0; i < lines; ++i) {
        receiveChat(tablebench::kOtherIds[i % 2], "line " + std::to_string(i) + ": well played, see you next hand");
    }
}

// The table frame above with the chat panel open on a history of 200 lines.
void BM_TableFrameWithChatHistory(benchmark::State& state)
{
    MidHand table;
    if (!table.reach()) {
        state.SkipWithError("the table did not reach the middle of a hand");
        return;
    }
    fillHistory(200);
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_CHAT);
    auto* chat = static_cast<ChatDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_CHAT));
    chat->getSelector()->getRightButton()->activate();
    table.session.frames(0.5f);
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1024, 614);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        table.session.update(tablebench::kFrame);
        director->drawScene(*renderer);
        const engine::Image frame = renderer->readPixels();
        benchmark::DoNotOptimize(frame.getData());
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
}
BENCHMARK(BM_TableFrameWithChatHistory)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Lines 1,000 to 1,099 of one table visit, each its whole main-thread step.
void BM_ThousandthChatLine(benchmark::State& state)
{
    MidHand table;
    if (!table.reach()) {
        state.SkipWithError("the table did not reach the middle of a hand");
        return;
    }
    fillHistory(999);
    int line = 999;
    for (auto _ : state) {
        receiveChat(tablebench::kOtherIds[line % 2], "line " + std::to_string(line) + ": well played, see you next hand");
        ++line;
    }
    state.counters["rows"] = static_cast<double>(ChatRecordModel::getInstance()->getChatRecords().size());
}
BENCHMARK(BM_ThousandthChatLine)->Iterations(100)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Frames of the running table, each drawn and read back, until the condition holds after one.
// Gives the frames run and the longest one; false when the session ended or nothing came in time.
bool drawnFramesUntil(MidHand& table, engine::Renderer& renderer, const std::function<bool()>& done, int& frames,
                      double& longestSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    frames = 0;
    longestSeconds = 0;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline || !RequestResponseManager::getInstance()->isConnected()) {
            return false;
        }
        const auto start = std::chrono::steady_clock::now();
        table.session.update(tablebench::kFrame);
        engine::Director::getInstance()->drawScene(renderer);
        const engine::Image image = renderer.readPixels();
        benchmark::DoNotOptimize(image.getData());
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        longestSeconds = std::max(longestSeconds, took);
        ++frames;
    }
    return true;
}

std::vector<uint8_t> chatBurst(int lines, const std::string& prefix)
{
    std::vector<uint8_t> burst;
    for (int i = 0; i < lines; ++i) {
        const std::string number = std::to_string(i);
        const std::string text = prefix + std::string(20 - prefix.size() - number.size(), '0') + number; // 20 bytes
        const std::vector<uint8_t> line = ServerMessages::chat(1, tablebench::kOtherIds[0], text);
        burst.insert(burst.end(), line.begin(), line.end());
    }
    return burst;
}

// Ten chat lines arriving in one read (a deal and its broadcasts come so), with drawn frames run
// back to back: the time from the end of the frame that applied the first line to the end of the
// one that applied the last (0 when one frame applied all ten), and the frames after the first.
// The time from the write also holds the quiet reader's poll of up to 100 ms: "from_write_ms".
void BM_TenFramesInOneReadToLastApplied(benchmark::State& state)
{
    MidHand table;
    if (!table.reach()) {
        state.SkipWithError("the table did not reach the middle of a hand");
        return;
    }
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1024, 614);
    const std::vector<uint8_t> burst = chatBurst(10, "deal ");
    int mostFramesAfterFirst = 0;
    double fromWrite = 0;
    for (auto _ : state) {
        const size_t before = ChatRecordModel::getInstance()->getChatRecords().size();
        const auto written = std::chrono::steady_clock::now();
        table.server.send(burst);
        int frames = 0;
        double longest = 0;
        const auto some = [before] { return ChatRecordModel::getInstance()->getChatRecords().size() > before; };
        const auto allTen = [before] { return ChatRecordModel::getInstance()->getChatRecords().size() == before + 10; };
        if (!drawnFramesUntil(table, *renderer, some, frames, longest)) {
            state.SkipWithError("no line was applied");
            return;
        }
        const auto first = std::chrono::steady_clock::now();
        if (!drawnFramesUntil(table, *renderer, allTen, frames, longest)) {
            state.SkipWithError("the ten lines were not all applied");
            return;
        }
        const auto last = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(last - first).count());
        fromWrite = std::max(fromWrite, std::chrono::duration<double>(last - written).count());
        mostFramesAfterFirst = std::max(mostFramesAfterFirst, frames);
    }
    state.counters["most_frames_after_first"] = mostFramesAfterFirst;
    state.counters["from_write_ms"] = fromWrite * 1000;
}
BENCHMARK(BM_TenFramesInOneReadToLastApplied)->UseManualTime()->Iterations(20)->Repetitions(3)->Unit(benchmark::kMillisecond);

// A burst of 3,500 chat lines of 20 bytes in one write: the longest of the drawn frames that take
// them in, each against the table frame above plus the message budget.
void BM_LongestFrameDrainingA3500LineBurst(benchmark::State& state)
{
    MidHand table;
    if (!table.reach()) {
        state.SkipWithError("the table did not reach the middle of a hand");
        return;
    }
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1024, 614);
    const std::vector<uint8_t> burst = chatBurst(3500, "line ");
    double worst = 0;
    int frames = 0;
    for (auto _ : state) {
        ChatRecordModel::getInstance()->clearData();
        // The first drawn frame of a renderer loads every texture: not the burst's.
        int warm = 0;
        double untimed = 0;
        drawnFramesUntil(table, *renderer, [&warm] { return warm > 0; }, warm, untimed);
        table.server.send(burst);
        double longest = 0;
        const auto all = [] { return ChatRecordModel::getInstance()->getChatRecords().size() == 3500; };
        if (!drawnFramesUntil(table, *renderer, all, frames, longest)) {
            state.SkipWithError("the session did not take the whole burst");
            return;
        }
        state.SetIterationTime(longest);
        worst = std::max(worst, longest);
    }
    state.counters["worst_frame_ms"] = worst * 1000;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LongestFrameDrainingA3500LineBurst)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The table screen made from the models mid-hand, as a snapshot makes it: seats, boards, buttons and
// the twelve dialogs (the card-type help alone holds 107 cards). The old screen goes untimed.
void BM_TableScreenBuild(benchmark::State& state)
{
    MidHand table;
    if (!table.reach()) {
        state.SkipWithError("the table did not reach the middle of a hand");
        return;
    }
    MainGameManager* controller = MainGameManager::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        controller->quit();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(controller->getGameLayer());
    }
}
BENCHMARK(BM_TableScreenBuild)->Iterations(50)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
