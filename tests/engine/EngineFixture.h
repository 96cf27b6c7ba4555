/*
 * Gives the engine tests a director with an open window and a running scene, and a way to step
 * frames by hand. Time moves with the mainLoop calls, so a test decides how many frames pass and
 * how long each one lasts.
 */
#pragma once

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/PhoneWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest {

constexpr float kFrame = 1.0f / 60;

// A 1024x614 window with a running scene; every test ends with the director purged.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        // runWithScene leaves the scene pending until a frame runs; this zero-length one makes it
        // current without advancing time.
        director->mainLoop(0);
        ASSERT_EQ(director->getRunningScene(), scene);
    }

    void TearDown() override { director->purge(); }

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            director->mainLoop(dt);
        }
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};

// Writes "enter <name>" and "exit <name>" into a shared journal.
class JournalNode : public engine::Node {
public:
    static JournalNode* create(std::vector<std::string>* journal, const std::string& name) {
        auto* node = new JournalNode();
        node->journal_ = journal;
        node->name_ = name;
        node->init();
        node->autorelease();
        return node;
    }
    // The entry is written before the base call here and after it in onExit, so a parent's entries
    // enclose whatever its children write during those calls.
    void onEnter() override {
        journal_->push_back("enter " + name_);
        engine::Node::onEnter();
    }
    void onExit() override {
        engine::Node::onExit();
        journal_->push_back("exit " + name_);
    }
    void update(float dt) override {
        ticks += 1;
        elapsed += dt;
    }

    int ticks = 0;
    float elapsed = 0;

private:
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

} // namespace enginetest
