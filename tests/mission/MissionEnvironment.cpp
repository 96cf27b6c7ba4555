/*
 * Implements the fixture and helpers shared by the mission tests. Set-up puts fake clocks, cleared
 * models, a phone-sized window and a scripted login reply in place; after that, frame moves
 * network traffic and the engine forward together while advance alone moves server time. The
 * helpers build mission records, deliver them to the model, send taps and read back the commands
 * and sounds that resulted. Tear-down undoes the shared singletons' state so that it does not leak
 * into the next test.
 */
#include "mission/MissionFixture.h"

#include <chrono>

#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "manager/MissionManager.h"
#include "model/MissionModel.h"
#include "net/RequestController.h"
#include "support/AssetFolderEnvironment.h"
#include "support/FramePump.h"
#include "support/PhoneWindow.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LocalDataManager.h"

namespace missiontest {

namespace {

// Registration has to happen during static initialisation, before the tests run; the variable
// exists only to trigger it. GoogleTest takes ownership of the environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(
    new testsupport::AssetFolderEnvironment("mission", testsupport::AssetFolderEnvironment::Screens::Yes));

} // namespace

void MissionTest::SetUp()
{
    // The local clock starts 100,000,000 seconds behind LOGIN_TIME, so code that used it in place
    // of server time would be visibly off. The widening comes before the multiplication because
    // the milliseconds do not fit in 32 bits.
    clockMs_ = int64_t(1600000000) * 1000;
    // The lambda reads clockMs_ at every call, so advance takes effect at once. It captures this
    // fixture, so TearDown must remove it.
    RequestController::getInstance()->setClock([this] { return clockMs_; });
    // A clock far apart per call, so the repeat guard never drops a coin sound.
    AudioManager::getInstance()->setClock([now = int64_t(0)]() mutable { return now += 1000; });
    LocalDataManager::getInstance()->setSoundEnable(true);
    engine::AudioEngine::getInstance().clearRequests();
    NetTest::SetUp();
    MissionModel::getInstance()->clearData();
    director = engine::Director::getInstance();
    testsupport::PhoneWindow::open(director);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    // A frame of zero length runs the loop once without using up any animation time.
    director->mainLoop(0);
    webPeer().setLoginResult({{"errorcode", 0}, {"userid", USER_ID}, {"sessionid", "mission-session"},
                              {"time", LOGIN_TIME}, {"isnew", 0}});
}

// The scene and pooled objects go before the texture and sprite frame caches they draw from. The
// request clock must be reset before the fixture is destroyed, or it would call through a dangling
// pointer.
void MissionTest::TearDown()
{
    MissionManager::getInstance()->quit();
    MissionModel::getInstance()->clearData();
    director->purge();
    engine::AutoreleasePool::getInstance()->clear();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    NetTest::TearDown();
    AudioManager::getInstance()->setClock({});
    RequestController::getInstance()->setClock({});
}

int MissionTest::serverNow()
{
    return RequestController::getInstance()->getServerTime();
}

void MissionTest::frame()
{
    // Replies are handled before the engine's step, so that step already sees their effect. A
    // command queued during the step goes out on the next call.
    RequestController::getInstance()->handleResponsesInGLThread();
    RequestController::getInstance()->sendCommandsAsync();
    director->mainLoop(1.0f / 60);
}

bool MissionTest::framesUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Waiting goes through frame, so replies are handled between checks; server time stays where
    // it is.
    return testsupport::pumpUntil([this] { frame(); }, done, std::chrono::milliseconds(timeoutMs));
}

int MissionTest::sent(const std::string& method)
{
    return int(sentArguments(method).size());
}

// A request can carry several commands, so this collects commands, not requests. A command without
// arguments still adds a null entry, which keeps the count in sent right.
std::vector<Json> MissionTest::sentArguments(const std::string& method)
{
    std::vector<Json> found;
    for (const auto& request : webPeer().received()) {
        if (!request.json.is_object() || !request.json["args"].contains("commands")) {
            continue;
        }
        for (const auto& command : request.json["args"]["commands"]) {
            if (command.value("method", "") == method) {
                found.push_back(command.value("args", Json()));
            }
        }
    }
    return found;
}

// Progress and state are independent here; nothing derives one from the other, so the caller picks
// a pair that makes sense.
Json mission(int id, int cur, int need, int state, int64_t reward, const std::string& desc)
{
    return {{"mid", id},         {"curnum", cur},  {"neednum", need}, {"state", state}, {"rewardtype", 1},
            {"reward", reward}, {"shareward", 0}, {"desc", desc}};
}

// Progress is fixed at 1 of 2 whatever the state. The expiry is an absolute server time in
// seconds, such as LOGIN_TIME + 61.
Json eventMission(int id, int state, int expire, bool showTime, const std::string& image)
{
    Json node = mission(id, 1, 2, state);
    node["expire"] = expire;
    node["showtime"] = showTime ? 1 : 0;
    node["image"] = image;
    return node;
}

void MissionTest::loadMissions(const std::vector<Json>& daily, const std::vector<Json>& event,
                               const std::vector<Json>& common, int dailyExpire)
{
    Json reply = Json::object();
    reply["daily"] = daily;
    reply["event"] = event;
    reply["common"] = common;
    reply["dailyexpire"] = dailyExpire;
    // Skips the network, so the model is updated on return without pumping a frame. An empty
    // vector is sent as an empty list, not as a missing key.
    MissionModel::getInstance()->responseLoadMission(reply);
}

void MissionTest::tap(engine::Node* node)
{
    // The centre is taken in the node's own space and then converted: a 100 by 40 node is touched
    // at its local (50, 20).
    const engine::Vec2 centre =
        node->convertToWorldSpace(engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    // Both events carry touch id 1, so they pair up as one tap.
    input->dispatchTouchBegan(1, centre);
    input->dispatchTouchEnded(1, centre);
}

int MissionTest::coinSounds()
{
    int count = 0;
    for (const auto& request : engine::AudioEngine::getInstance().getRequests()) {
        // Only play requests for the coin sound add one; other kinds and paths add zero.
        count += request.kind == engine::AudioEngine::Request::Kind::Play &&
                 request.path == TextureConstants::sound::COIN_MOVE;
    }
    return count;
}

} // namespace missiontest
