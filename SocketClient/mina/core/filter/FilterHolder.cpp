/*
 * Hands each event to the held filter together with the neighbouring holder; the filter forwards
 * the event by calling the same method on that neighbour, which is null at an unlinked end.
 */
#include "SocketClient/mina/core/filter/FilterHolder.h"

namespace mina {

FilterHolder::FilterHolder(const char* name, std::unique_ptr<IOFilter> filter)
    : name_(name), filter_(std::move(filter)) {}

void FilterHolder::beforeAdd(IOSession* session) {
    filter_->beforeAdd(next_, session);
}

void FilterHolder::sendMessage(IOSession* session, void* message) {
    filter_->sendMessage(next_, session, message);
}

void FilterHolder::receiveMessage(IOSession* session, void* message) {
    filter_->receiveMessage(previous_, session, message);
}

void FilterHolder::idleSession(IOSession* session) {
    filter_->idleSession(next_, session);
}

} // namespace mina
