/*
 * Stores the numbers as given; ranges and marks for missing values are left to the caller.
 */
#include "model/DeskConfig.h"

#include <utility>

DeskConfig::DeskConfig(int deskId, int type, int seat, int level, int stake, int64_t minCoin, int64_t maxCoin, int fee)
    : deskId_(deskId), type_(type), seat_(seat), level_(level), stake_(stake), minCoin_(minCoin), maxCoin_(maxCoin), fee_(fee)
{
}
