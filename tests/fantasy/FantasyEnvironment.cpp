#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "resources/RUtils.h"

namespace {

// A writable folder for the binary, the build's placeholder pictures as assets and the English texts.
class FantasyEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/fantasy-XXXXXX";
        folder_ = std::string(::mkdtemp(pattern)) + "/";
        engine::FileUtils::getInstance()->setWritablePath(folder_);
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::string folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new FantasyEnvironment);

} // namespace
