#include "TableBenchSession.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/LayerSwitchManager.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/MainGameManager.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/WireBytes.h"
#include "resources/RUtils.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "utils/Screen.h"

using namespace std::chrono_literals;
using peer::ServerMessages;
using peer::WireBytes;

namespace tablebench {

namespace {

constexpr int kDeskId = 77;
constexpr int kDeskConfig = 11;
constexpr int kStake = 100;
constexpr int kSubmitRequest = 15000;

// Once per process: a writable folder, the build's placeholder pictures, the English texts, the
// phone's screen.
void prepareProcess()
{
    static const bool done = [] {
        char pattern[] = "/tmp/table-bench-XXXXXX";
        const char* folder = ::mkdtemp(pattern);
        engine::FileUtils::getInstance()->setWritablePath(std::string(folder ? folder : "/tmp") + "/");
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        Screen::init(1024, 614);
        return true;
    }();
    (void)done;
}

// The one desk configuration the session sits at: a public three-seat table of the first kind.
nlohmann::ordered_json configuration()
{
    const nlohmann::ordered_json desk = {{"did", kDeskConfig}, {"type", 1},         {"seat", 3},
                                         {"level", 2},         {"smallblind", kStake}, {"minbuyin", 2000},
                                         {"maxbuyin", 40000},  {"fee", 0},          {"validate", 1}};
    return {{"dataversion", 2147483647},
            {"constants", {{"url", nlohmann::ordered_json::object()}}},
            {"data", {{"cfg_desk", nlohmann::ordered_json::array({desk})}}}};
}

// The body of an accepted submit (15001) or the cards part of another seat's submit (15002).
WireBytes submitted(const std::vector<Placed>& cards)
{
    WireBytes body;
    int placed = 0;
    const Placed* discard = nullptr;
    for (const Placed& card : cards) {
        if (card.cell >= 0) {
            ++placed;
        } else {
            discard = &card;
        }
    }
    body.int8(placed);
    for (const Placed& card : cards) {
        if (card.cell >= 0) {
            body.int8(card.suit).int8(card.rank).int8(card.cell);
        }
    }
    body.int8(discard != nullptr ? 1 : 0);
    if (discard != nullptr) {
        body.int8(discard->suit).int8(discard->rank);
    }
    return body;
}

// What the web service answers for the players at the desk, in full or after a hand.
nlohmann::ordered_json profiles(const std::vector<ServerMessages::Seated>& seated)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ServerMessages::Seated& player : seated) {
        list.push_back({{"userid", player.uid}, {"idcode", std::to_string(player.uid)},
                        {"name", "Player " + std::to_string(player.uid)}, {"icon", player.seat + 1},
                        {"gender", player.seat % 2}, {"level", 12}, {"exp", 300}, {"exp2next", 900},
                        {"win", 40}, {"hand", 120}, {"fantasy", 3}, {"biggestwin", 25000}});
    }
    return list;
}

} // namespace

HandCards shuffledHand(unsigned seed)
{
    std::vector<std::pair<int, int>> deck;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            deck.emplace_back(suit, rank);
        }
    }
    std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
    const size_t seats = TableBenchSession::players().size();
    // Each top row opens with a pair of sixes or better, so that it earns a label once complete.
    std::vector<std::vector<std::pair<int, int>>> dealt(seats);
    for (size_t seat = 0; seat < seats; ++seat) {
        const int rank = 6 + int((seed * 3 + seat) % 9);
        for (int taken = 0; taken < 2; ++taken) {
            auto card = std::find_if(deck.begin(), deck.end(), [rank](const auto& c) { return c.second == rank; });
            dealt[seat].push_back(*card);
            deck.erase(card);
        }
    }
    static const std::vector<std::vector<int>> cells = {
        {0, 1, 2, 3, 8}, {4, 9, -1}, {5, 10, -1}, {6, 11, -1}, {7, 12, -1}};
    size_t next = 0;
    HandCards hand(seats);
    for (size_t seat = 0; seat < seats; ++seat) {
        while (dealt[seat].size() < 17) {
            dealt[seat].push_back(deck[next++]);
        }
        size_t card = 0;
        for (const std::vector<int>& round : cells) {
            std::vector<Placed> cards;
            for (int cell : round) {
                cards.push_back({dealt[seat][card].first, dealt[seat][card].second, cell});
                ++card;
            }
            hand[seat].push_back(std::move(cards));
        }
    }
    return hand;
}

const std::vector<ServerMessages::Seated>& TableBenchSession::players()
{
    static const std::vector<ServerMessages::Seated> seated = {
        {kUserId, 0, 20000}, {2001, 1, 20000}, {2002, 2, 20000}};
    return seated;
}

TableBenchSession::TableBenchSession()
{
    prepareProcess();
    ConfigModel::getInstance()->clearData();
    ConfigModel::getInstance()->responseLoadConfigs(configuration());
    UserModel::getInstance()->initUser(kUserId, "session-1");
    GameDeskModel::getInstance()->clearAllDeskData();

    RequestController::TransferSettings transfers;
    transfers.url = web_.url();
    transfers.connectTimeoutSeconds = 2;
    RequestController::getInstance()->setTransferSettings(transfers);
    RequestController::getInstance()->reset();
    web_.setResult("User", "loadPlayerInfos", profiles(players()));
    web_.setResult("User", "loadSimplePlayerInfos", profiles(players()));

    director_ = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("bench");
    view->setFrameSize(1024, 614);
    view->setDesignResolutionSize(1024, 614, engine::ResolutionPolicy::NO_BORDER);
    director_->setView(view);
    director_->runWithScene(engine::Scene::create());
    director_->mainLoop(0);
    controller_ = MainGameManager::getInstance();

    server_.answerPing(0);
    server_.answerSync();
    RequestResponseManager::getInstance()->setServer("127.0.0.1", server_.port());
    pumpUntil([] { return RequestResponseManager::getInstance()->isConnected(); });
}

TableBenchSession::~TableBenchSession()
{
    controller_->quit();
    RequestResponseManager::getInstance()->reset();
    pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); });
    RequestController::getInstance()->reset();
    director_->purge();
    GameDeskModel::getInstance()->clearAllDeskData();
    ConfigModel::getInstance()->clearData();
}

bool TableBenchSession::join()
{
    if (!RequestResponseManager::getInstance()->isConnected()) {
        return false;
    }
    server_.send(ServerMessages::idleSnapshot(kDeskId, kDeskConfig, kStake, players(), {}));
    if (!pumpUntil([this] { return controller_->getInGame() && screen() != nullptr; })) {
        return false;
    }
    // No lobby to slide from: the table becomes the running scene at once, laid out as the app lays it.
    LayerSwitchManager::getInstance()->replaceScene(screen());
    frames(0.5f);
    return director_->getRunningScene() == screen()->getParent();
}

bool TableBenchSession::startHand(int hand)
{
    server_.send(ServerMessages::deskStart(hand, kStake, hand % 3, 0, players()));
    return pumpUntil([] { return PlayerModel::getInstance()->getUser()->isPlaying(); });
}

bool TableBenchSession::deal(int round, const std::vector<Placed>& userCards)
{
    std::vector<ServerMessages::Card> dealt;
    for (const Placed& card : userCards) {
        dealt.push_back({card.suit, card.rank});
    }
    server_.send(ServerMessages::rawCards(0, kUserId, round, dealt));
    for (size_t seat = 1; seat < players().size(); ++seat) {
        server_.send(ServerMessages::rawCards(int(seat), players()[seat].uid, round, {}));
    }
    // The last seat's deal has reached the desk model and the user may arrange.
    const int lastSeat = players().back().seat;
    return pumpUntil([this, lastSeat] {
        return GameDeskModel::getInstance()->getCurrentPos() == lastSeat && screen()->getCanOperate();
    });
}

bool TableBenchSession::submit(const std::vector<Placed>& userCards,
                               const std::vector<std::vector<Placed>>& otherCards)
{
    for (size_t i = 0; i < userCards.size(); ++i) {
        if (userCards[i].cell >= 0) {
            drag(int(i), userCards[i].cell);
        }
    }
    const size_t before = server_.framesWithId(kSubmitRequest).size();
    GameButtonManager::getInstance()->okCallback(nullptr);
    if (!pumpUntil([&] { return server_.framesWithId(kSubmitRequest).size() > before; })) {
        return false;
    }
    server_.send(WireBytes::frame(15001, submitted(userCards).bytes()));
    for (size_t seat = 1; seat < players().size() && seat <= otherCards.size(); ++seat) {
        WireBytes other;
        other.int8(int(seat)).int32(players()[seat].uid).raw(submitted(otherCards[seat - 1]).bytes());
        server_.send(WireBytes::frame(15002, other.bytes()));
    }
    if (!pumpUntil([this] { return screen()->getUserPokers().empty(); })) {
        return false;
    }
    for (size_t seat = 1; seat < players().size() && seat <= otherCards.size(); ++seat) {
        const Player* player = PlayerModel::getInstance()->getPlayer(players()[seat].uid);
        const PokerSlotsNode* board = screen()->getPokerSlotsNode(player->getClientSeat());
        for (const Placed& card : otherCards[seat - 1]) {
            if (card.cell >= 0 && !pumpUntil([&] { return board->pokerIsVisible(card.cell); })) {
                return false;
            }
        }
    }
    frames(0.5f); // the last cards settle in their cells
    return true;
}

bool TableBenchSession::playRound(int round, const HandCards& cards)
{
    const size_t index = size_t(round - 1);
    if (!deal(round, cards[0][index])) {
        return false;
    }
    std::vector<std::vector<Placed>> others;
    for (size_t seat = 1; seat < cards.size(); ++seat) {
        others.push_back(cards[seat][index]);
    }
    return submit(cards[0][index], others);
}

bool TableBenchSession::finishHand()
{
    struct Rows {
        size_t other;
        int top, middle, bottom;
    };
    const std::vector<std::vector<Rows>> compares = {
        {{1, -1, -1, -1}, {2, 1, 1, 0}}, {{0, 1, 1, 1}, {2, 1, 0, 0}}, {{0, -1, -1, 0}, {1, -1, 0, 0}}};
    WireBytes body;
    body.int8(int(players().size()));
    for (size_t seat = 0; seat < players().size(); ++seat) {
        body.int8(players()[seat].seat).int32(players()[seat].uid).int8(0).int8(0);
        body.int8(int(compares[seat].size()));
        for (const Rows& rows : compares[seat]) {
            const ServerMessages::Seated& other = players()[rows.other];
            body.int8(other.seat).int32(other.uid).int32(rows.top).int32(rows.middle).int32(rows.bottom).int32(0);
        }
    }
    body.int8(0).int8(0); // the client works out the transfers
    server_.send(WireBytes::frame(17002, body.bytes()));
    return pumpUntil([] { return GameDeskModel::getInstance()->getDeskState() == -1; }) &&
           pumpUntil([] { return !GameAccountManager::getInstance()->getAccounting(); });
}

void TableBenchSession::update(float dt)
{
    // The frame pump's steps for the two servers; the screen changes of the pump stay out, as the
    // table is put on the stage directly.
    RequestController::getInstance()->handleResponsesInGLThread();
    RequestController::getInstance()->sendCommandsAsync();
    SocketResponseManager::getInstance()->dealResponsesInGLThread();
    SocketResponseManager::getInstance()->dealErrorInGLThread();
    director_->mainLoop(dt);
}

void TableBenchSession::frames(float seconds)
{
    for (float done = 0; done < seconds; done += kFrame) {
        update(kFrame);
    }
}

bool TableBenchSession::pumpUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        update(kFrame);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

MainGameLayer* TableBenchSession::screen() const
{
    return controller_->getGameLayer();
}

void TableBenchSession::drag(int hand, int cell)
{
    engine::EventDispatcher* events = director_->getEventDispatcher();
    MainGameLayer* table = screen();
    const engine::Vec2 from = table->convertToWorldSpace(table->getUserPokers()[size_t(hand)]->getPosition());
    const engine::Vec2 to = table->convertToWorldSpace(table->getCellPoint(cell));
    events->dispatchTouchBegan(1, from);
    events->dispatchTouchMoved(1, to);
    events->dispatchTouchEnded(1, to);
    frames(0.15f);
}

} // namespace tablebench
