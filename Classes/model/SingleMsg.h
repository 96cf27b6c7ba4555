#pragma once

#include <string>
#include <utility>

// One line of a conversation: from 0 was sent by the user, anything else came from the partner.
class SingleMsg final {
public:
    SingleMsg(int msgFrom, std::string content, int time) : msgFrom_(msgFrom), content_(std::move(content)), time_(time) {}

    virtual int getMsgFrom() const { return msgFrom_; }
    virtual void setMsgFrom(int value) { msgFrom_ = value; }
    virtual std::string getContent() const { return content_; }
    virtual void setContent(std::string value) { content_ = std::move(value); }
    virtual int getTime() const { return time_; }
    virtual void setTime(int value) { time_ = value; }

private:
    int msgFrom_;
    std::string content_;
    int time_;
};
