/*
 * Builds the world the game scene tests run in and takes it down again. SetUp opens the window and
 * starts a scene before it fills the model singletons; TearDown empties those models before it
 * purges the director. In between, tests move time on with frames() and check pictures with
 * shows().
 */
#include "gamescene/GameSceneFixture.h"

#include "support/AssetFolderEnvironment.h"

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "resources/RUtils.h"
#include "utils/Screen.h"
#include "support/PhoneWindow.h"

namespace gamescenetest {

namespace {

using Json = nlohmann::ordered_json;

// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(
    new testsupport::AssetFolderEnvironment("gamescene", testsupport::AssetFolderEnvironment::Screens::Yes));

Json configuration() {
    Json desks = Json::array();
    int id = 10;
    // Ids count up from 11 and the buy-ins scale with the stake: 50 gives desk 11 with 500 to
    // 5000, 10000 gives desk 18 with 100000 to 1000000.
    for (int stake : {50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
        desks.push_back({{"did", ++id}, {"type", 1}, {"seat", 3}, {"level", 1}, {"smallblind", stake},
                         {"minbuyin", stake * 10}, {"maxbuyin", stake * 100}, {"fee", 0}, {"validate", 1}});
    }
    return {{"dataversion", 2147483647}, {"constants", {{"url", Json::object()}}}, {"data", {{"cfg_desk", desks}}}};
}

} // namespace

void GameSceneTest::SetUp() {
    engine::Application::setCurrentLanguageCode("en");
    director = engine::Director::getInstance();
    testsupport::PhoneWindow::open(director);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
    ConfigModel::getInstance()->clearData();
    ConfigModel::getInstance()->responseLoadConfigs(configuration());
    UserModel::getInstance()->initUser(kUserId, "session-1");
    PlayerModel::getInstance()->clearPlayers();
    GameDeskModel::getInstance()->clearAllDeskData();
}

void GameSceneTest::TearDown() {
    PlayerModel::getInstance()->clearPlayers();
    GameDeskModel::getInstance()->clearAllDeskData();
    ConfigModel::getInstance()->clearData();
    director->purge();
}

void GameSceneTest::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        director->mainLoop(dt);
    }
}

bool GameSceneTest::shows(const engine::Sprite* sprite, const std::string& path) {
    // Compares texture identity, not pixels, so it relies on the cache returning the same texture
    // for a repeated path. A null texture gives false instead of matching a sprite that has none.
    const auto texture = engine::TextureCache::getInstance()->addImage(path);
    return sprite != nullptr && texture != nullptr && sprite->getTexture() == texture;
}

} // namespace gamescenetest
