/*
 * Keeps one conversation's lines in order of arrival and trims the oldest from the front after
 * each append, so at most 30 remain.
 */
#include "model/MessageData.h"

std::deque<SingleMsg*> MessageData::getSingleMsgs() const
{
    std::deque<SingleMsg*> lines;
    for (const auto& msg : msgs_) {
        lines.push_back(msg.get());
    }
    return lines;
}

void MessageData::addSingleMsg(std::unique_ptr<SingleMsg> msg)
{
    msgs_.push_back(std::move(msg));
    limitMsg();
}

void MessageData::limitMsg()
{
    while (msgs_.size() > MAX_MSG_NUM) {
        msgs_.pop_front();
    }
}
