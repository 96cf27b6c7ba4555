/*
 * Registers the asset folder environment during static initialisation, before any test runs.
 */
#include "support/AssetFolderEnvironment.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(
    new testsupport::AssetFolderEnvironment("common", testsupport::AssetFolderEnvironment::Screens::No));

} // namespace
