#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace engine {
class Director;
class Sprite;
} // namespace engine

namespace gamescenetest {

constexpr int kUserId = 1000;
constexpr float kFrame = 1.0f / 60;

// A 1024 x 614 window with a running scene, English texts, a logged-in user, empty table models and
// a configuration with the stakes 50, 100, 200, 500, 1000, 2000, 5000 and 10000 (public three-seat
// desks). The director is purged after each test.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void frames(int count, float dt = kFrame);
    // Whether the sprite draws the picture at that path.
    static bool shows(const engine::Sprite* sprite, const std::string& path);

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};

} // namespace gamescenetest
