#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/Player.h"

namespace modeltest {

using Json = nlohmann::ordered_json;

constexpr int kUserId = 1000;

// A logged-in user, empty table models, a clean frame clock and a known desk configuration.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a player through the model and returns the record it keeps.
    static Player* seat(int uid, int serverSeat, int state = PLAYER_STATE_SEATED, int64_t coins = 500);
    static Player* watcher(int uid);
    static void frames(int count, float dt);
    static std::string writableFolder();
};

} // namespace modeltest
