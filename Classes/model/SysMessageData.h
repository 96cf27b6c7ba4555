/*
 * Holds one message record, filled by the constructor and then read and changed through accessors
 * that check nothing.
 */
#pragma once

#include <string>
#include <utility>

// One message the server sends to every player.
class SysMessageData final {
public:
    // The text is taken by value and moved into place, so passing a temporary avoids copying it.
    SysMessageData(int mid, int time, std::string content, bool isNewMsg)
        : mid_(mid), time_(time), content_(std::move(content)), isNewMsg_(isNewMsg)
    {
    }

    virtual int getMid() const { return mid_; }
    virtual void setMid(int value) { mid_ = value; }
    virtual int getTime() const { return time_; }
    virtual void setTime(int value) { time_ = value; }
    virtual std::string getContent() const { return content_; }
    virtual void setContent(std::string value) { content_ = std::move(value); }
    virtual bool getIsNewMsg() const { return isNewMsg_; }
    virtual void setIsNewMsg(bool value) { isNewMsg_ = value; }

private:
    int mid_;
    int time_;
    std::string content_;
    bool isNewMsg_;
};
