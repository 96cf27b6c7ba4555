#pragma once

#include <memory>
#include <string>

#include "net/RequestTask.h"

// The outcome of one POST. Owns its task (and through a batch, the batch's commands).
class RequestResult {
public:
    // Takes ownership of the task.
    RequestResult(int error, RequestTask* task, const std::string& result);

    int getError() const { return error_; }
    RequestTask* getRequestTask() const { return task_.get(); }
    const std::string& getResult() const { return result_; }

private:
    int error_;
    std::unique_ptr<RequestTask> task_;
    std::string result_;
};
