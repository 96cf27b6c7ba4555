/*
 * Reads the collector address and the signing key from the stored user defaults at each call and
 * gives the built-in value for a missing entry, so a changed setting shows at the next call.
 */
#include "stats/StatsSettings.h"

#include "engine/UserDefault.h"

const char* const StatsSettings::DEFAULT_COLLECTOR_URL =
    "http://stats.quintara.example/stat/data_collect/data_collector.php";

namespace {

// Must match the collector's key (13 printable characters).
const char* const kDefaultSigningKey = "dev-stats-key";

} // namespace

std::string StatsSettings::getCollectorUrl()
{
    return engine::UserDefault::getInstance()->getStringForKey(COLLECTOR_URL_KEY, DEFAULT_COLLECTOR_URL);
}

std::string StatsSettings::getSigningKey()
{
    return engine::UserDefault::getInstance()->getStringForKey(SIGNING_KEY_KEY, kDefaultSigningKey);
}
