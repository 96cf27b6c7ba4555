/*
 * Holds the results in arrival order; each add trims the front down to 30, so plain pointers
 * handed out earlier end when their result is trimmed or the list is cleared.
 */
#include "model/AllNoFinishHandResult.h"

void AllNoFinishHandResult::addNoFinishHandResult(std::unique_ptr<NoFinishHandResult> result)
{
    results_.push_back(std::move(result));
    limitMsg();
}

void AllNoFinishHandResult::clearAllData()
{
    results_.clear();
    hasNew_ = false;
}

std::deque<NoFinishHandResult*> AllNoFinishHandResult::getNoFinishHandResults() const
{
    std::deque<NoFinishHandResult*> results;
    for (const auto& result : results_) {
        results.push_back(result.get());
    }
    return results;
}

void AllNoFinishHandResult::limitMsg()
{
    while (results_.size() > MAX_RESULT_NUM) {
        results_.pop_front();
    }
}
