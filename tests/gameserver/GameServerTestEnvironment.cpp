#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "utils/Screen.h"
#include "support/PhoneWindow.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The table controller builds the table screen when a snapshot arrives: a 1024 x 614 window with a
// running scene, the build's placeholder pictures as assets, and a writable folder of its own.
class GameServerTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<testsupport::TemporaryFolder>("gameserver");
        engine::FileUtils::getInstance()->setWritablePath(folder_->path());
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
        folder_.reset();
    }

private:
    std::unique_ptr<testsupport::TemporaryFolder> folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameServerTestEnvironment);

} // namespace
