/*
 * Forms one node of a doubly linked filter chain. Because a node is itself a NextFilter, a filter
 * can pass an event on without knowing which filter follows.
 */
#pragma once

#include "SocketClient/mina/core/filter/IOFilter.h"
#include "SocketClient/mina/core/filter/NextFilter.h"

#include <memory>
#include <string>

namespace mina {

// One position of the chain: a named filter with its links towards the head and the tail.
class FilterHolder final : public NextFilter {
public:
    FilterHolder(const char* name, std::unique_ptr<IOFilter> filter);
    // Neighbours point at this very object, so a copy would not be part of the chain.
    FilterHolder(const FilterHolder&) = delete;
    FilterHolder& operator=(const FilterHolder&) = delete;

    const char* getName() const { return name_.c_str(); }
    IOFilter* getFilter() const { return filter_.get(); }
    FilterHolder* getPrevFilter() const { return previous_; }
    FilterHolder* getNextFilter() const { return next_; }
    void setPrevFilter(FilterHolder* previous) { previous_ = previous; }
    void setNextFilter(FilterHolder* next) { next_ = next; }

    void beforeAdd(IOSession* session) override;
    void sendMessage(IOSession* session, void* message) override;
    void receiveMessage(IOSession* session, void* message) override;
    void idleSession(IOSession* session) override;

private:
    std::string name_;
    // The filter is owned and dies with its holder, whereas the links below are plain pointers
    // that free nothing.
    std::unique_ptr<IOFilter> filter_;
    FilterHolder* previous_ = nullptr;
    FilterHolder* next_ = nullptr;
};

} // namespace mina
