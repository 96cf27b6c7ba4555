#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// One writable folder for the binary and the build's placeholder pictures as assets.
class TableTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/table-XXXXXX";
        folder_ = std::string(::mkdtemp(pattern)) + "/";
        engine::FileUtils::getInstance()->setWritablePath(folder_);
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::string folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TableTestEnvironment);

} // namespace
