#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "resources/RUtils.h"
#include "utils/Screen.h"

namespace {

// A writable folder for the binary, the build's placeholder pictures as assets, the English texts and
// a 1024 x 614 screen.
class FantasyEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/fantasy-XXXXXX";
        folder_ = std::string(::mkdtemp(pattern)) + "/";
        engine::FileUtils::getInstance()->setWritablePath(folder_);
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        Screen::init(1024, 614);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::string folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new FantasyEnvironment);

} // namespace
