#pragma once

#include <string>

// A unit of work for the web-service worker: one POST.
class RequestTask {
public:
    explicit RequestTask(const std::string& uri);
    virtual ~RequestTask() = default;

    const std::string& getReqUri() const { return uri_; }
    void increRetryTimes() { ++retryTimes_; }
    int getRetryTimes() const { return retryTimes_; }

    // Which reset the task was queued after; replies from before the last reset are dropped.
    void setGeneration(unsigned generation) { generation_ = generation; }
    unsigned getGeneration() const { return generation_; }

private:
    std::string uri_;
    int retryTimes_ = 0;
    unsigned generation_ = 0;
};
