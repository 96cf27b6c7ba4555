/*
 * Pairs a chat line's text with its id and revision, none of them checked here. ConfigModel makes
 * one for each valid server row, with -1 where the id or revision is missing.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One quick-chat line.
class ChatMsgConfig {
public:
    ChatMsgConfig() = default;
    ChatMsgConfig(int msgId, std::string msgStr, int revision);
    virtual ~ChatMsgConfig() = default;

    virtual int getMsgID() const { return msgId_; }
    virtual void setMsgID(int value) { msgId_ = value; }
    virtual std::string getMsgStr() const { return msgStr_; }
    virtual void setMsgStr(std::string value) { msgStr_ = std::move(value); }
    virtual int getRevision() const { return revision_; }
    virtual void setRevision(int value) { revision_ = value; }

private:
    int msgId_ = 0;
    std::string msgStr_;
    int revision_ = 0;
};
