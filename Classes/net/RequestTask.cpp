/*
 * Starts a task at its URI with no retries counted yet.
 */
#include "net/RequestTask.h"

RequestTask::RequestTask(const std::string& uri) : uri_(uri) {}
