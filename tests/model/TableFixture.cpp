#include "model/TableFixture.h"

#include <cstdlib>

#include "app/LobbyDialogBuilders.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "model/ConfigModel.h"
#include "model/FlagModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "socket/DeskRequestSender.h"
#include "support/TemporaryFolder.h"

namespace modeltest {

namespace {

Json desk(int did, int type, int seats, int level, int stake, int64_t minBuyIn, int64_t maxBuyIn, int fee)
{
    return {{"did", did},           {"type", type},          {"seat", seats},
            {"level", level},       {"smallblind", stake},   {"minbuyin", minBuyIn},
            {"maxbuyin", maxBuyIn}, {"fee", fee},            {"validate", 1}};
}

// Public desks of both kinds and sizes, private rooms, and levels at the style limits.
Json configuration()
{
    Json desks = Json::array({
        desk(11, 1, 3, 2, 100, 2000, 40000, 0),
        desk(12, 1, 2, 3, 100, 2500, 50000, 0),
        desk(13, 1, 3, 7, 500, 9000, 0, 0),
        desk(14, 1, 3, 0, 50, 900, 9000, 0),
        desk(21, 2, 3, 4, 100, 3000, 60000, 0),
        desk(31, 3, 3, 5, 0, 1, 2, 10),
        desk(41, 4, 3, 6, 0, 1, 2, 10),
    });
    return {{"dataversion", 2147483647},
            {"constants", {{"url", Json::object()}}},
            {"data", {{"cfg_desk", desks}}}};
}

} // namespace

std::string TableTest::writableFolder()
{
    static const testsupport::TemporaryFolder folder("quintara-model");
    return folder.path();
}

void TableTest::SetUp()
{
    engine::FileUtils::getInstance()->setWritablePath(writableFolder());
    ConfigModel::getInstance()->clearData();
    ConfigModel::getInstance()->responseLoadConfigs(configuration());
    UserModel::getInstance()->initUser(kUserId, "session-1");
    GameDeskModel::getInstance()->clearAllDeskData();
    // The app registers them at its start, which the table suites do not run.
    DeskRequestSender::install();
    LobbyDialogBuilders::install();
    // A lobby shown by a test would switch polling on: the poller acts only when a test steps it.
    FlagModel::getInstance()->useSteppedClock();
}

void TableTest::TearDown()
{
    GameDeskModel::getInstance()->clearAllDeskData();
    ConfigModel::getInstance()->clearData();
}

Player* TableTest::seat(int uid, int serverSeat, int state, int64_t coins)
{
    return PlayerModel::getInstance()->addPlayer(std::make_unique<Player>(uid, serverSeat, coins, state));
}

Player* TableTest::watcher(int uid)
{
    return seat(uid, -1, PLAYER_STATE_STANDING, 0);
}

void TableTest::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i) {
        engine::Director::getInstance()->mainLoop(dt);
    }
}

} // namespace modeltest
