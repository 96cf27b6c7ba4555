#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"

namespace apptest {

constexpr float kFrame = 1.0f / 60;

// What the start hook logged when the environment ran it (before any JVM, as the host does).
const std::vector<std::string>& startLog();
// Where the crash-dump handler writes.
std::string dumpFolder();
std::vector<std::string> dumpFiles();

// A 1024 x 614 window running an empty scene, English texts. Screen switches still queued are run
// out before the director is purged.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void frames(int count, float dt = kFrame);
    // Frames until the condition holds; the servers answer on their own threads.
    bool framesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20),
                     std::chrono::microseconds pause = std::chrono::milliseconds(1));
    // Leaves the table and both servers' sessions and answers the lobby notices still queued, so the
    // next test starts from a clean lobby.
    void leaveTheServers();
    static void drainNotices();
    engine::Scene* running() const { return director->getRunningScene(); }
    // The layer of the running scene (the screens live alone in their scenes).
    engine::Node* runningLayer() const;

    engine::Director* director = nullptr;
};

} // namespace apptest
