#pragma once

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "gamescene/MainGameLayer.h"
#include "manager/MainGameManager.h"
#include "model/TableFixture.h"
#include "resources/RUtils.h"
#include "utils/Screen.h"
#include "support/PhoneWindow.h"

namespace tabletest {

constexpr float kFrame = 1.0f / 60;

// The table models of the model suite, plus a 1024 x 614 window whose running scene holds one
// layer standing in for the table layer; the director is purged after each test.
class TableFixture : public modeltest::TableTest {
protected:
    void SetUp() override {
        modeltest::TableTest::SetUp();
        engine::Application::setCurrentLanguageCode("en");
        director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director);
        Screen::init(1024, 614);
        RUtils::getInstance()->init();
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        director->mainLoop(0);
    }
    void TearDown() override {
        director->purge();
        modeltest::TableTest::TearDown();
    }
    void step(float seconds, float dt = kFrame) {
        for (float done = 0; done + dt / 2 < seconds; done += dt) {
            director->mainLoop(dt);
        }
    }

    // Enters the table from the models as a snapshot does. Without a lobby to slide from, the screen
    // flow leaves the new screen for the test to put on the stage.
    void enterTable() {
        MainGameManager* controller = MainGameManager::getInstance();
        controller->snapshotResponsed();
        ASSERT_TRUE(controller->getInGame());
        MainGameLayer* screen = controller->getGameLayer();
        if (screen->getParent() == nullptr) {
            scene->addChild(screen);
        }
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};

} // namespace tabletest
