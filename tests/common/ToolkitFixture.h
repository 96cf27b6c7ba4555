#pragma once

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

namespace toolkit {

constexpr float kFrame = 1.0f / 60;

// A 1024 x 614 window with a running scene, English texts; the director is purged after each test.
class ToolkitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::setCurrentLanguageCode("en");
        director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("test");
        view->setFrameSize(1024, 614);
        view->setDesignResolutionSize(1024, 614, engine::ResolutionPolicy::NO_BORDER);
        director->setView(view);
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
