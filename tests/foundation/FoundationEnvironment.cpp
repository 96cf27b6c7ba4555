#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// One writable folder for the whole binary, set before any settings-store singleton opens.
class FoundationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/foundation-XXXXXX";
        folder_ = std::string(::mkdtemp(pattern)) + "/";
        engine::FileUtils::getInstance()->setWritablePath(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::string folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new FoundationEnvironment);

} // namespace
