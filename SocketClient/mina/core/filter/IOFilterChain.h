#pragma once

#include "SocketClient/mina/core/filter/FilterHolder.h"

#include <memory>
#include <vector>

namespace mina {

// The named filters every event of a connector's sessions passes through: head, the user's
// filters in the order added, tail. Filled once before the first connect, only read afterwards.
class IOFilterChain {
public:
    IOFilterChain();
    virtual ~IOFilterChain();

    IOFilterChain(const IOFilterChain&) = delete;
    IOFilterChain& operator=(const IOFilterChain&) = delete;

    // Links the filter in just before the tail and takes it; -1 (the filter left with the caller)
    // when the name is already in the chain.
    template <typename Filter>
    int addLast(const char* name, std::unique_ptr<Filter>&& filter) {
        if (getFilter(name) != nullptr) {
            return -1;
        }
        linkBeforeTail(name, std::move(filter));
        return 0;
    }
    IOFilter* getFilter(const char* name) const;

    void fireBeforeAdd(IOSession* session);
    void fireSendMessage(IOSession* session, void* message);
    void fireReceiveMessage(IOSession* session, void* message);
    void fireIdleSession(IOSession* session);

private:
    void linkBeforeTail(const char* name, std::unique_ptr<IOFilter> filter);

    std::vector<std::unique_ptr<FilterHolder>> holders_; // owns every position
    FilterHolder* head_;
    FilterHolder* tail_;
};

} // namespace mina
