#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The table controller builds the table screen when a snapshot arrives: the build's placeholder
// pictures serve as its assets, and the binary gets a writable folder of its own.
class GameServerTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/gameserver-XXXXXX";
        folder_ = std::string(::mkdtemp(pattern)) + "/";
        engine::FileUtils::getInstance()->setWritablePath(folder_);
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::string folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameServerTestEnvironment);

} // namespace
