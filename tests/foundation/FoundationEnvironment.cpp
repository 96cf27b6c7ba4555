#include "engine/FileUtils.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One writable folder for the whole binary, set before any settings-store singleton opens.
class FoundationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<testsupport::TemporaryFolder>("foundation");
        engine::FileUtils::getInstance()->setWritablePath(folder_->path());
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<testsupport::TemporaryFolder> folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new FoundationEnvironment);

} // namespace
