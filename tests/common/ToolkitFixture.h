#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "support/PhoneWindow.h"

namespace toolkit {

constexpr float kFrame = 1.0f / 60;

// A 1024 x 614 window with a running scene, English texts; the director is purged after each test.
class ToolkitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::setCurrentLanguageCode("en");
        director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0);
    }
    void TearDown() override {
        director->purge();
        engine::Application::setCurrentLanguageCode("en");
    }

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            director->mainLoop(dt);
        }
    }
    // A picture of a chosen size, found before the placeholders under its own name.
    std::string picture(const std::string& name, int width, int height) {
        const std::string root = ::testing::TempDir() + "toolkit_pictures/";
        engine::Image image;
        image.initWithSize(width, height, engine::Color4B(200, 120, 40, 255));
        std::system(("mkdir -p '" + root + "'").c_str());
        EXPECT_TRUE(image.saveToPNG(root + name));
        engine::FileUtils::getInstance()->addSearchPath(root, true);
        return name;
    }
    // A whole tap at one point.
    void tap(const engine::Vec2& at) {
        engine::EventDispatcher* events = director->getEventDispatcher();
        events->dispatchTouchBegan(1, at);
        events->dispatchTouchEnded(1, at);
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};

} // namespace toolkit
