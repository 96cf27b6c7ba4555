/*
 * Fills a gift record, moving the image id into place.
 */
#include "model/GiftConfig.h"

#include <utility>

GiftConfig::GiftConfig(int giftId, int level, int order, int price, std::string imgId)
    : giftId_(giftId), level_(level), order_(order), price_(price), imgId_(std::move(imgId))
{
}
