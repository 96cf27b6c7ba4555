/*
 * Builds a doubly linked list of named filter positions and starts each event at one end of it.
 * Outgoing messages, before-add and idle events enter at the head, received messages at the tail,
 * so the two message directions start from opposite ends. The vector owns the positions; the raw
 * links alone give their order.
 */
#include "SocketClient/mina/core/filter/IOFilterChain.h"

#include "SocketClient/mina/core/filter/HeadFilter.h"
#include "SocketClient/mina/core/filter/TailFilter.h"

#include <cassert>
#include <cstring>

namespace mina {

IOFilterChain::IOFilterChain() {
    // Each holder has its own heap allocation, so head_, tail_ and the links stay valid when the
    // vector grows.
    holders_.push_back(std::make_unique<FilterHolder>("head", std::make_unique<HeadFilter>()));
    holders_.push_back(std::make_unique<FilterHolder>("tail", std::make_unique<TailFilter>()));
    head_ = holders_[0].get();
    tail_ = holders_[1].get();
    head_->setNextFilter(tail_);
    tail_->setPrevFilter(head_);
}

IOFilterChain::~IOFilterChain() = default;

void IOFilterChain::linkBeforeTail(const char* name, std::unique_ptr<IOFilter> filter) {
    holders_.push_back(std::make_unique<FilterHolder>(name, std::move(filter)));
    FilterHolder* added = holders_.back().get();
    // Read before the tail is relinked, as it becomes the new filter's predecessor. After adding A
    // and B the vector holds head, tail, A, B, while the links run head, A, B, tail.
    FilterHolder* last = tail_->getPrevFilter();
    added->setPrevFilter(last);
    added->setNextFilter(tail_);
    last->setNextFilter(added);
    tail_->setPrevFilter(added);
}

IOFilter* IOFilterChain::getFilter(const char* name) const {
    FilterHolder* tempFilterHolder = head_;
    assert(tempFilterHolder != NULL);
    for (; tempFilterHolder != nullptr; tempFilterHolder = tempFilterHolder->getNextFilter()) {
        if (std::strcmp(tempFilterHolder->getName(), name) == 0) {
            return tempFilterHolder->getFilter();
        }
    }
    return nullptr;
}

void IOFilterChain::fireBeforeAdd(IOSession* session) {
    head_->beforeAdd(session);
}

void IOFilterChain::fireSendMessage(IOSession* session, void* message) {
    head_->sendMessage(session, message);
}

void IOFilterChain::fireReceiveMessage(IOSession* session, void* message) {
    tail_->receiveMessage(session, message);
}

void IOFilterChain::fireIdleSession(IOSession* session) {
    head_->idleSession(session);
}

} // namespace mina
