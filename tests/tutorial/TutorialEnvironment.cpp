/*
 * Registers the shared asset folder environment with GoogleTest during static initialisation,
 * before any test runs.
 */
#include "support/AssetFolderEnvironment.h"

namespace {

// GoogleTest takes ownership of the environment, so nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(
    new testsupport::AssetFolderEnvironment("tutorial", testsupport::AssetFolderEnvironment::Screens::Yes));

} // namespace
