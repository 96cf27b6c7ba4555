/*
 * Takes over a finished hand's entries and lends them out as raw pointers.
 */
#include "model/ResultRecord.h"

#include <utility>

// Leaves accountOrder_ empty until setAccountOrder fills it.
ResultRecord::ResultRecord(int dealer, PlayerResults playerResults)
    : dealer_(dealer), playerResults_(std::move(playerResults))
{
}

ResultRecord::ResultRecord(int dealer, std::vector<AccountData> accountOrder, PlayerResults playerResults)
    : dealer_(dealer), accountOrder_(std::move(accountOrder)), playerResults_(std::move(playerResults))
{
}

std::vector<PlayerResultData*> ResultRecord::getPlayerResults() const
{
    // The list is new on each call, but its pointers dangle once setPlayerResults replaces the
    // entries or the record is destroyed.
    std::vector<PlayerResultData*> entries;
    entries.reserve(playerResults_.size());
    for (const auto& entry : playerResults_) {
        entries.push_back(entry.get());
    }
    return entries;
}
