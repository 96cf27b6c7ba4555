/*
 * Runs the client half of a table session in one thread, with the caller supplying the game
 * server. The constructor clears the models, loads one desk and points web requests at the
 * session's own peer; after that the order is connect, enterTable, then drag and submit. Waiting
 * goes through pumpUntil, which repeats update until a condition holds, so nothing received is
 * applied unless frames are being pumped. The state lives in process-wide singletons that the
 * constructor and destructor both reset, so sessions must follow one another and not overlap.
 */
#include "TableBenchSession.h"

#include <chrono>
#include <cstdlib>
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
#include "manager/GameButtonManager.h"
#include "manager/MainGameManager.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "resources/RUtils.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "utils/Screen.h"
#include "support/TemporaryFolder.h"
#include "support/PhoneWindow.h"

namespace tablebench {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kSubmitRequest = 15000;

// Once per process: a writable folder, the build's placeholder pictures, the English texts, the
// phone's screen.
void prepareProcess()
{
    // Both statics are initialised on the first call only. The folder is static too, so that it
    // outlives each session: the writable path set here is not set again.
    static const bool done = [] {
        static const testsupport::TemporaryFolder folder("table-bench");
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        Screen::init(1024, 614);
        return true;
    }();
    (void)done;
}

Json configuration()
{
    const Json desk = {{"did", kDeskConfig},  {"type", 1},        {"seat", 3},
                       {"level", 2},          {"smallblind", 100}, {"minbuyin", 2000},
                       {"maxbuyin", 0},       {"fee", 0},          {"validate", 1}};
    // Json::array is spelled out because bare braces around a single value may be read as that
    // value instead of a list of one.
    return {{"dataversion", 2147483647},
            {"constants", {{"url", Json::object()}}},
            {"data", {{"cfg_desk", Json::array({desk})}}}};
}

// What the web service answers for the players at the desk, in full or after a hand.
Json profiles()
{
    Json list = Json::array();
    int seat = 0;
    for (int uid : {kUserId, kOtherIds[0], kOtherIds[1]}) {
        // The counter varies the players: 1000 gets icon 1 and gender 0, 2001 gets 2 and 1, 2002
        // gets 3 and 0.
        list.push_back({{"userid", uid}, {"idcode", std::to_string(uid)}, {"name", "Player " + std::to_string(uid)},
                        {"icon", seat + 1}, {"gender", seat % 2}, {"level", 12}, {"exp", 300},
                        {"exp2next", 900}, {"win", 40}, {"hand", 120}, {"fantasy", 3}, {"biggestwin", 25000}});
        ++seat;
    }
    return list;
}

} // namespace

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
    // Both calls get the same full list, registered before the first update can send a request.
    web_.setResult("User", "loadPlayerInfos", profiles());
    web_.setResult("User", "loadSimplePlayerInfos", profiles());

    director_ = engine::Director::getInstance();
    testsupport::PhoneWindow::open(director_, "bench");
    director_->runWithScene(engine::Scene::create());
    director_->mainLoop(0);
}

// Pumping needs the director, so the wait for the connection to close, at most five seconds, comes
// before purge. The web peer is a member and is destroyed only after this body, so it is still
// there during those frames.
TableBenchSession::~TableBenchSession()
{
    MainGameManager::getInstance()->quit();
    RequestResponseManager::getInstance()->reset();
    pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); }, 5);
    RequestController::getInstance()->reset();
    director_->purge();
    GameDeskModel::getInstance()->clearAllDeskData();
    ConfigModel::getInstance()->clearData();
}

bool TableBenchSession::connect(unsigned short port)
{
    RequestResponseManager::getInstance()->setServer("127.0.0.1", port);
    return pumpUntil([] { return RequestResponseManager::getInstance()->isConnected(); });
}

bool TableBenchSession::enterTable()
{
    // The in-game test comes first, so the screen is not asked for earlier; asking can build it.
    // The caller must have sent the snapshot, or this runs into the time limit and gives false.
    if (!pumpUntil([this] { return MainGameManager::getInstance()->getInGame() && screen() != nullptr; })) {
        return false;
    }
    // No lobby to slide from: the table becomes the running scene at once, laid out as the app lays it.
    LayerSwitchManager::getInstance()->replaceScene(screen());
    frames(0.5f);
    // The screen is a layer inside a scene, so it is its parent that is compared with the running
    // scene.
    return director_->getRunningScene() == screen()->getParent();
}

// Card and cell positions are in the table's own space and are converted to world space for the
// dispatcher. The three touches share id 1, making them one gesture, and no frame runs between
// them. The hand index is not checked, so it must be below the number of the user's cards.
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

bool TableBenchSession::submit(const peer::GameServerPeer& server)
{
    // The server's list still holds earlier submits, so the wait is for growth: with one already
    // there, it ends at two.
    const size_t before = server.framesWithId(kSubmitRequest).size();
    GameButtonManager::getInstance()->okCallback(nullptr);
    return pumpUntil([&] { return server.framesWithId(kSubmitRequest).size() > before; });
}

// Received web answers are handled before commands are sent, so a command queued by a handler can
// leave in the same update. The director comes last, so its frame already sees what the messages
// changed.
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

// No sleeping here: 0.5 seconds is about 30 updates run back to back, however little wall time
// that takes.
void TableBenchSession::frames(float seconds)
{
    for (float done = 0; done < seconds; done += kFrame) {
        update(kFrame);
    }
}

bool TableBenchSession::pumpUntil(const std::function<bool()>& done, int limitSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    // The condition is tested before the first frame, so one that already holds costs no update,
    // and it is tested again before the deadline is checked.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        update(kFrame);
        // The short sleep leaves the network threads time to work. Each pass still advances the
        // stepped clock by 1/60 second, so animations can run far ahead of wall time.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

MainGameLayer* TableBenchSession::screen() const
{
    return MainGameManager::getInstance()->getGameLayer();
}

} // namespace tablebench
