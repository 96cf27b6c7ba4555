// The client's own road to a table against the local servers: the game-server choice on the web
// service, the socket handshake, the seating and the snapshot, then a whole hand that the user's turn
// timer plays, settled on the client and in the local store alike.
#include <httplib.h>

#include <chrono>
#include <memory>

#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "manager/HallManager.h"
#include "manager/MainGameManager.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/WebServicePeer.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "support/FramePump.h"
#include "support/TemporaryFolder.h"
#include "table/TableFixture.h"
#include "utils/LocalDataManager.h"

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using localserver::LocalStore;

namespace {

void decodeStrings(Json& node)
{
    if (node.is_string()) {
        node = peer::WebServicePeer::urlDecode(node.get<std::string>());
    } else if (node.is_structured()) {
        for (Json& child : node) {
            decodeStrings(child);
        }
    }
}

class LocalTableRoadTest : public tabletest::TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        std::string error;
        store = LocalStore::open(folder.path() + "players.sqlite", error);
        ASSERT_NE(store, nullptr) << error;
        games = std::make_unique<localserver::LocalGameServer>(*store);
        web = std::make_unique<localserver::LocalWebService>(*store, *games, 0);
        RequestController::TransferSettings settings;
        settings.url = web->url();
        settings.connectTimeoutSeconds = 2;
        settings.transferTimeoutMs = 10000;
        RequestController::getInstance()->setTransferSettings(settings);
        RequestController::getInstance()->reset();
        GameModel::getInstance()->setFinishFantasyTutorial(true);
        GameModel::getInstance()->setIsBackToDesk(false);
        HallManager::getInstance()->setNeedLoadAfterDesk(false);
        logIn();
    }
    void TearDown() override
    {
        MainGameManager::getInstance()->quit();
        HallManager::getInstance()->quit();
        RequestResponseManager::getInstance()->reset();
        RequestController::getInstance()->reset();
        web.reset();
        games.reset();
        store.reset();
        TableFixture::TearDown();
    }

    Json post(const Json& request)
    {
        httplib::Client client("127.0.0.1", web->port());
        const auto reply =
            client.Post(peer::WebServicePeer::PATH, peer::WebServicePeer::urlEncode(request.dump()), "application/json");
        Json result = reply ? Json::parse(reply->body, nullptr, false)["result"] : Json();
        decodeStrings(result);
        return result;
    }
    // A guest session, then the lobby data of the login batch through the client's web-service road.
    void logIn()
    {
        const Json login = post(Json::parse(R"({"tUri":"Login.processLogin","args":{"logintype":"1","deviceid":"road"}})"));
        uid = login.value("userid", -1);
        UserModel::getInstance()->initUser(uid, login.value("sessionid", ""));
        LocalDataManager::getInstance()->saveConfigVersion(0);
        ConfigModel::getInstance()->init();
        UserModel::getInstance()->getUser()->setCoin(0);
        RequestController::getInstance()->addCommand(GameModel::getInstance(), "User", "loadBeforeIn",
                                                     {{"dataversion", 0}});
        ASSERT_TRUE(pumpUntil([] { return UserModel::getInstance()->getUser()->getCoin() != 0; }));
        ASSERT_EQ(UserModel::getInstance()->getUser()->getCoin(), LocalStore::kStartingChips);
    }
    void frame()
    {
        RequestController::getInstance()->handleResponsesInGLThread();
        RequestController::getInstance()->sendCommandsAsync();
        SocketResponseManager::getInstance()->dealResponsesInGLThread();
        SocketResponseManager::getInstance()->dealErrorInGLThread();
        director->mainLoop(tabletest::kFrame);
    }
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s,
                   std::chrono::microseconds pause = 1ms)
    {
        return testsupport::pumpUntil([this] { frame(); }, done, limit, pause);
    }
    // The user's turn timer plays the hand, twenty seconds of game time a round: frames back to back,
    // since with a pause after each frame the hand's thousands of frames take seconds of wall time.
    bool pumpUntilTheHandIsStored(const std::function<bool()>& done)
    {
        return pumpUntil(done, 60s, 0us);
    }

    testsupport::TemporaryFolder folder{"quintara-local-road"};
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<localserver::LocalGameServer> games;
    std::unique_ptr<localserver::LocalWebService> web;
    int uid = -1;
};

TEST_F(LocalTableRoadTest, QuickPlayReachesATableWithScriptedSeatsAndAHandSettlesInTheStore)
{
    MainGameManager* controller = MainGameManager::getInstance();
    GameModel::getInstance()->choseGameServer(12, 1);
    ASSERT_TRUE(pumpUntil([controller] { return controller->getInGame(); }));
    MainGameLayer* screen = controller->getGameLayer();
    if (screen->getParent() == nullptr) {
        scene->addChild(screen);
    }
    ASSERT_EQ(PlayerModel::getInstance()->getPlayers().size(), 3u);
    ASSERT_NE(PlayerModel::getInstance()->getUser(), nullptr);

    // The client readies itself, the local game server deals, the turn timer places every round.
    ASSERT_TRUE(pumpUntilTheHandIsStored([this] { return store->byUid(uid)->hands == 1; }));
    const int64_t stored = store->byUid(uid)->chips;
    ASSERT_TRUE(pumpUntil([stored] { return PlayerModel::getInstance()->getUser()->getCoinNum() == stored; }, 10s))
        << "client " << PlayerModel::getInstance()->getUser()->getCoinNum() << ", store " << stored;
}

} // namespace
