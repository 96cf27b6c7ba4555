/*
 * Keeps one POST's outcome and owns its task from here on.
 */
#include "net/RequestResult.h"

RequestResult::RequestResult(int error, RequestTask* task, const std::string& result)
    : error_(error), task_(task), result_(result)
{
}
