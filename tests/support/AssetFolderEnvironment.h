#pragma once

// Header-only so each test binary compiles it with its own build's asset folder (QUINTARA_ASSET_DIR).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "resources/RUtils.h"
#include "utils/Screen.h"
#include "support/TemporaryFolder.h"

namespace testsupport {

// One writable folder for the binary and the build's placeholder pictures as assets; for the screens,
// also the English texts and a 1024 x 614 screen.
class AssetFolderEnvironment : public ::testing::Environment {
public:
    enum class Screens { No, Yes };

    AssetFolderEnvironment(std::string prefix, Screens screens) : prefix_(std::move(prefix)), screens_(screens) {}

    void SetUp() override {
        folder_ = std::make_unique<TemporaryFolder>(prefix_);
        engine::FileUtils::getInstance()->setWritablePath(folder_->path());
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        if (screens_ == Screens::Yes) {
            engine::Application::setCurrentLanguageCode("en");
            RUtils::getInstance()->init();
            Screen::init(1024, 614);
        }
    }
    void TearDown() override { folder_.reset(); }

private:
    std::string prefix_;
    Screens screens_;
    std::unique_ptr<TemporaryFolder> folder_;
};

} // namespace testsupport
