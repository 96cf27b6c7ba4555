/*
 * Stores the sender's id and moves both strings in.
 */
#include "model/ChatRecord.h"

#include <utility>

ChatRecord::ChatRecord(int playerId, std::string playerName, std::string chatMsg)
    : playerId_(playerId), playerName_(std::move(playerName)), chatMsg_(std::move(chatMsg))
{
}
