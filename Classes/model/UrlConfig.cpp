/*
 * Moves five strings into their fields; as all share one type, the compiler cannot notice swapped
 * arguments.
 */
#include "model/UrlConfig.h"

#include <utility>

UrlConfig::UrlConfig(std::string giftUrl, std::string missionUrl, std::string fbShareGameUrl, std::string fbSharePicUrl, std::string customIconUrl)
    : giftUrl_(std::move(giftUrl)), missionUrl_(std::move(missionUrl)), fbShareGameUrl_(std::move(fbShareGameUrl)), fbSharePicUrl_(std::move(fbSharePicUrl)), customIconUrl_(std::move(customIconUrl))
{
}
