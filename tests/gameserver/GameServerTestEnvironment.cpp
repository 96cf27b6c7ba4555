#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "utils/Screen.h"
#include "support/PhoneWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The table controller builds the table screen when a snapshot arrives: a 1024 x 614 window with a
// running scene, the build's placeholder pictures as assets, and a writable folder of its own.
class GameServerTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/gameserver-XXXXXX";
        folder_ = std::string(::mkdtemp(pattern)) + "/";
        engine::FileUtils::getInstance()->setWritablePath(folder_);
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        engine::Director* director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director);
        Screen::init(1024, 614);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        director->runWithScene(scene);
        director->mainLoop(0);
    }
    void TearDown() override {
        engine::Director::getInstance()->purge();
        std::filesystem::remove_all(folder_);
    }

private:
    std::string folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameServerTestEnvironment);

} // namespace
