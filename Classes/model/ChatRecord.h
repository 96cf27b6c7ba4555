/*
 * Keeps the sender's id and name beside the text, so a record does not depend on the player object
 * later on. There is no default constructor: a record starts with all three values. The string
 * getters return copies.
 */
#pragma once

#include <string>

// One table chat line as it arrived.
class ChatRecord final {
public:
    ChatRecord(int playerId, std::string playerName, std::string chatMsg);
    ChatRecord(const ChatRecord&) = default;
    ChatRecord& operator=(const ChatRecord&) = default;
    ~ChatRecord() = default;

    virtual int getPlayerID() const { return playerId_; }
    virtual void setPlayerID(int value) { playerId_ = value; }
    virtual std::string getPlayerName() const { return playerName_; }
    virtual void setPlayerName(std::string value) { playerName_ = std::move(value); }
    virtual std::string getChatMsg() const { return chatMsg_; }
    virtual void setChatMsg(std::string value) { chatMsg_ = std::move(value); }

private:
    int playerId_;
    std::string playerName_;
    std::string chatMsg_;
};
