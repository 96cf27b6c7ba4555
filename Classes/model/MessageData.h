#pragma once

#include <deque>
#include <memory>

#include "model/SingleMsg.h"

// One conversation with one partner: its newest lines, oldest first.
class MessageData final {
public:
    static constexpr std::size_t MAX_MSG_NUM = 30;

    explicit MessageData(int uid) : uid_(uid) {}
    MessageData(const MessageData&) = delete;
    MessageData& operator=(const MessageData&) = delete;
    ~MessageData() = default;

    virtual int getUid() const { return uid_; }
    virtual void setUid(int value) { uid_ = value; }
    virtual bool getHasNewMsg() const { return hasNewMsg_; }
    virtual void setHasNewMsg(bool value) { hasNewMsg_ = value; }

    // The lines stay owned by the conversation.
    std::deque<SingleMsg*> getSingleMsgs() const;
    // Takes the line over; the oldest lines go beyond the cap.
    void addSingleMsg(std::unique_ptr<SingleMsg> msg);

private:
    void limitMsg();

    int uid_;
    bool hasNewMsg_ = false;
    std::deque<std::unique_ptr<SingleMsg>> msgs_;
};
